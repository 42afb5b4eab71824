#pragma once

#include "content/scenes/prison/floor_plan.h"

namespace engine {
class SceneObject;
}

namespace game {
class LadderController;
}

namespace content {

struct DigLevel;

/// The ladder of a cell's shaft, named "Ladder0" and so on. The first grows down, and the others up from the tunnel.
game::LadderController& AddLadder(engine::SceneObject& parent, int cell);

/// Gives every cell its ladder.
void AddLadders(DigLevel& dig);

}  // namespace content
