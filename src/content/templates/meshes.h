#pragma once

#include "engine/render/mesh.h"
#include "engine/world/scene_object.h"

namespace engine {
class MeshRenderer;
}

namespace content {

/// Draws `mesh` on the object, with the renderer as it comes, and answers the renderer.
engine::MeshRenderer& AddMesh(engine::SceneObject& object, engine::MeshPtr mesh);

}  // namespace content
