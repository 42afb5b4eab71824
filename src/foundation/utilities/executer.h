#pragma once

#include <functional>

#include "engine/world/component.h"

namespace game::Executer {

/// Runs an action after scaled seconds, unless the host is switched off or destroyed first.
void RunAfter(engine::Component& host, float duration, std::function<void()> action);

}  // namespace game::Executer
