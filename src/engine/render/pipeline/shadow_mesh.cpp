#include "engine/render/pipeline/shadow_mesh.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace engine {
namespace {

constexpr float kCellsAcross = 9.0f;

/// Merges the vertices of each bone that share a cell of a grid, and gives every old vertex's new index.
std::vector<std::uint32_t> MergeVertices(const Mesh& mesh, Mesh& coarse) {
    const Vector3 size = mesh.bounds.Size();
    const float cell = std::max({size.x, size.y, size.z, 1e-3f}) / kCellsAcross;
    const auto boneOf = [&mesh](std::size_t i) { return i < mesh.boneIndices.size() ? mesh.boneIndices[i] : 0; };

    // Each bone's grid is centred on its own part, so that even a thin limb keeps a vertex on every side.
    std::map<int, Bounds> parts;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        parts.try_emplace(boneOf(i), Bounds::Around(mesh.positions[i], kZero)).first->second.Enclose(mesh.positions[i]);
    }

    std::map<std::array<int, 4>, std::uint32_t> cells;
    std::vector<std::uint32_t> merged;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3 position = mesh.positions[i];
        const Vector3 centre = parts[boneOf(i)].Center();
        const glm::ivec3 place(glm::floor((position - centre) / cell));
        const auto [entry, isNew] = cells.try_emplace({boneOf(i), place.x, place.y, place.z}, cells.size());
        merged.push_back(entry->second);
        if (isNew) {
            coarse.positions.push_back(position);
            if (!mesh.boneIndices.empty()) coarse.boneIndices.push_back(boneOf(i));
        }
        // The outermost vertex stands for the cell, which keeps the outline from shrinking.
        Vector3& kept = coarse.positions[entry->second];
        if (SqrDistance(position, centre) > SqrDistance(kept, centre)) kept = position;
    }
    return merged;
}

Mesh Simplify(const Mesh& mesh) {
    Mesh coarse;
    const std::vector<std::uint32_t> merged = MergeVertices(mesh, coarse);
    std::set<std::array<std::uint32_t, 3>> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array corners{merged[mesh.indices[i]], merged[mesh.indices[i + 1]], merged[mesh.indices[i + 2]]};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        if (triangles.insert(corners).second)
            coarse.indices.insert(coarse.indices.end(), corners.begin(), corners.end());
    }
    if (mesh.facingGroups.empty()) {
        coarse.RecalculateBounds();
    } else {
        coarse.GroupByFacing();
    }
    return coarse;
}

}  // namespace

const Mesh& ShadowMeshOf(const MeshPtr& mesh) {
    static std::map<std::weak_ptr<Mesh>, Mesh, std::owner_less<>> made;
    if (const auto found = made.find(mesh); found != made.end()) return found->second;
    std::erase_if(made, [](const auto& entry) { return entry.first.expired(); });
    return made.emplace(mesh, Simplify(*mesh)).first->second;
}

}  // namespace engine
