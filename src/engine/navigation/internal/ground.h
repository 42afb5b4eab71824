#pragma once

#include <vector>

#include "engine/navigation/internal/bake.h"

namespace engine::nav {

/// The walkable triangles, kept to give exact heights: the mesh itself knows them only to within a cell or a step.
class Ground {
public:
    Ground(const Geometry& geometry, const Grid& grid);

    /// A point of the mesh, moved up or down onto the real ground.
    Vector3 Settle(Vector3 point) const;

private:
    static constexpr float kBucketSize = 2;

    glm::ivec2 BucketOf(Vector3 point) const;

    Vector3 _origin;
    glm::ivec2 _size;
    float _tolerance;
    std::vector<Triangle> _triangles;
    /// The triangles over each square of the map.
    std::vector<std::vector<int>> _buckets;
};

}  // namespace engine::nav
