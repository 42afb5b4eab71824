/*
 * Gives an object a mesh renderer, leaving its material and shadow settings to the caller.
 */
#include "content/templates/meshes.h"

#include "engine/render/mesh_renderer.h"

namespace content {

engine::MeshRenderer& AddMesh(engine::SceneObject& object, engine::MeshPtr mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

}  // namespace content
