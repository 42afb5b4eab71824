#pragma once

#include "engine/world/template.h"

namespace game {
class WorkerManager;
}

namespace content {

/// The hired hand, who carries the laundry's goods.
engine::Template& WorkerTemplate();

/// Makes the object the place where a room's workers appear. They are put under the root of its tree.
game::WorkerManager& AddWorkerManager(engine::SceneObject& object);

}  // namespace content
