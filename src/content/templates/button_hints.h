#pragma once

#include <string>

#include "content/art/ui_kit.h"

namespace content {

/// A one-time glow and pointing hand over a button, switched on by id in the remote configuration's list of hints,
/// under the condition that the list gives. The first press of the button puts it away for good. A reason, if given,
/// is shown beside the hand for the first seconds of each showing, over what lies below and to the left of a button
/// in the top right corner.
void AddButtonHint(kit::Node button, std::string id, std::string reason = {});

}  // namespace content
