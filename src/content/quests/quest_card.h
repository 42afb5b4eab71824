#pragma once

#include "content/art/ui_kit.h"

namespace content {

/// The quest card, the offer to skip under it, and the reminder for a player who is in his cell during work.
void AddQuestScreens(kit::Node screen);

}  // namespace content
