#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class PrisonerBrain;
}

namespace content {

/// Makes an object an inmate who holds a cell. Put him into a cell's fight group, which gives him his cell and power.
game::PrisonerBrain& AddInmate(engine::SceneObject& root);

}  // namespace content
