#pragma once

#include "content/art/ui_kit.h"
#include "presentation/panels/fighter_popup.h"

namespace content {

/// The choice between a fight and a bribe, the bribes on offer, and the punch button. The parent must fill the screen.
kit::Widget<game::FightCanvas> AddFightScreen(kit::Node parent);

}  // namespace content
