/*
 * Bakes the source meshes into one new mesh and gives it to the target. Append copies the vertices
 * in world space, fills in missing attributes and shifts the indices; CombineMeshes calls it for
 * each usable source and then works out the bounds. The sources are left as they are.
 */
#include "firstplay/onboarding/mesh_combiner.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/scene_object.h"

namespace game {
namespace {

/// Appends one mesh, moved by the matrix, as part of the single part of `into`.
void Append(engine::Mesh& into, const engine::Mesh& mesh, const engine::Matrix4& matrix) {
    // Taken before anything is added, as it is the shift for this mesh's indices. With 24
    // positions already there, index 3 becomes 27.
    const auto first = static_cast<std::uint32_t>(into.positions.size());
    const auto count = mesh.positions.size();
    // Normals need the inverse transpose to stay upright on a surface under uneven scale. With a
    // scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. A
    // scale of zero on an axis has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));

    for (const engine::Vector3& position : mesh.positions)
        into.positions.push_back(engine::TransformPoint(matrix, position));
    for (size_t i = 0; i < count; ++i) {
        // Missing values get a default, up, white or zero, so that all the vertex lists stay the
        // same length and an index fits each of them.
        const engine::Vector3 normal = i < mesh.normals.size() ? mesh.normals[i] : engine::Vector3(0, 1, 0);
        into.normals.push_back(glm::normalize(normalMatrix * normal));
        into.colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : engine::kWhite);
        into.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vector2(0));
    }
    for (const std::uint32_t index : mesh.indices) into.indices.push_back(first + index);
}

}  // namespace

void MeshCombiner::CombineMeshes() {
    auto combined = std::make_shared<engine::Mesh>();
    combined->name = "Combined";
    for (const auto& source : sourceMeshFilters) {
        if (!source || !source->mesh) continue;
        Append(*combined, *source->mesh, source->GetTransform().WorldMatrix());
    }
    combined->RecalculateBounds();
    targetMeshFilter->mesh = std::move(combined);
}

}  // namespace game
