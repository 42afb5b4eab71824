/*
 * Hands a mesh to the painter with its object's world matrix, and places its bounds the same way.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/pipeline/painter.h"
#include "engine/world/transform.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(GetTransform().WorldMatrix());
}

void MeshRenderer::Paint(Painter& painter) const {
    if (mesh) painter.AddMesh(*this, *mesh, GetTransform().WorldMatrix());
}

std::size_t MeshRenderer::ShadowStamp() const {
    const std::size_t seeThrough = IsSeeThrough(*SharedMaterial());
    // Doubling the version leaves the lowest bit to the see-through flag, so neither hides a
    // change in the other.
    return (std::hash<MeshPtr>{}(mesh) << 16) + GetTransform().Version() * 2 + seeThrough + 1;
}

}  // namespace engine
