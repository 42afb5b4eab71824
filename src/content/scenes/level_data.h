#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The switches of every type of level, and the resident manager that looks them up.
void AddLevelData(engine::SceneObject& object);

}  // namespace content
