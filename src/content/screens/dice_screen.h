#pragma once

#include "content/art/ui_kit.h"
#include "presentation/panels/fighter_popup.h"

namespace content {

/// The dice choice in the fighter popup's row of actions, the roll button and the offer of a retry. `place` is the
/// popup's own object, `screen` fills the screen.
void AddDiceGame(game::FighterPopup& popup, kit::Node choices, kit::Node place, kit::Node screen);

}  // namespace content
