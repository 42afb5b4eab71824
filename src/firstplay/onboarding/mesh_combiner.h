#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A developer's tool: bakes several meshes, where they stand, into one mesh on the target. The game never calls it.
class MeshCombiner : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::MeshRenderer>> sourceMeshFilters;
    engine::Ref<engine::MeshRenderer> targetMeshFilter;

    /// The target shows a new mesh of one part, in world space. Sources without a mesh add nothing.
    void CombineMeshes();
};

}  // namespace game
