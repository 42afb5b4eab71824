#pragma once

#include <string>

#include "engine/core/event.h"

namespace game::ActionUtils {

/// Describes an event's subscribers, for a developer to read in the debugger. Empty for no event.
std::string LogActionInfo(const engine::EventBase* action);

inline std::string LogInfo(const engine::EventBase& action) { return LogActionInfo(&action); }

}  // namespace game::ActionUtils
