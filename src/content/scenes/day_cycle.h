#pragma once

#include "content/art/ui_widget.h"

namespace game {
class DayCycleManager;
class DayCyclePanel;
}  // namespace game

namespace content {

struct Level;

/// The clock that every level needs. It starts by itself, and sets the light, the music and the flags of day and night.
game::DayCycleManager& AddDayCycle(Level& level);

/// The clock's face, in its region of a level's canvas.
game::DayCyclePanel& AddDayPanel(kit::Node canvas);

}  // namespace content
