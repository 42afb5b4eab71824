#pragma once

#include "content/art/ui_widget.h"
#include "foundation/events/event_listener.h"

namespace game {
class ClickerButton;
class MapSelector;
class MiningCanvasController;
class MiningCountdownController;
class MiningProgressTracker;
}  // namespace game

namespace content {

struct MiningScreen {
    game::MiningCanvasController& controller;
    game::ClickerButton& digButton;
    /// Fills the screen and fades with it: for whatever else belongs to digging.
    kit::Node group;
    /// Hears of the caught animation's end, unless a failed escape played it.
    game::VoidEventListener& caughtEnd;
};

/// Makes the object the canvas of all that is shown while the player digs.
MiningScreen BuildMiningScreen(engine::SceneObject& root, int areaCount);

// Its larger pieces.
game::MiningProgressTracker& AddMiningProgress(kit::Node screen, int areaCount);
/// The seconds and the busted panel.
game::MiningCountdownController& AddCountdown(kit::Node screen);
/// Bars slam down and the screen goes dark. It plays while the mining screen is hidden, so give it the canvas.
game::VoidEventListener& AddCaughtAnimation(kit::Node canvas, game::MiningCountdownController& countdown);

/// The map of the two prisons, on a canvas for popups.
game::MapSelector& AddMap(kit::Node canvas);

}  // namespace content
