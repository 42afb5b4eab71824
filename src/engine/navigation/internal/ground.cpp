/*
 * Answers how high the walkable ground is at a point, from the gathered triangles themselves. The
 * constructor sorts them into square buckets on the map, and Settle then tests just the bucket
 * under its point.
 */
#include "engine/navigation/internal/ground.h"

#include <cmath>
#include <optional>

namespace engine::nav {
namespace {

// Solves for the point's weights along two edges on the map, then applies them to the heights. For
// corners (0,0,0), (2,1,0), (0,0,2) and a point at x 1, z 0.5, area is 4, the weights are 0.5 and
// 0.25, and the height is 0.5. The sign of area cancels out, so winding does not matter.
std::optional<float> HeightOver(const Triangle& triangle, Vector3 point) {
    constexpr float kSeam = 1e-4f;
    const Vector3 a = triangle.corners[1] - triangle.corners[0];
    const Vector3 b = triangle.corners[2] - triangle.corners[0];
    const Vector3 p = point - triangle.corners[0];
    const float area = a.x * b.z - a.z * b.x;
    const float alongA = (p.x * b.z - p.z * b.x) / area;
    const float alongB = (a.x * p.z - a.z * p.x) / area;
    if (alongA < -kSeam || alongB < -kSeam || alongA + alongB > 1 + kSeam) return std::nullopt;
    return triangle.corners[0].y + alongA * a.y + alongB * b.y;
}

}  // namespace

Ground::Ground(const Geometry& geometry, const Grid& grid)
    : _origin(grid.bounds.min),
      _size(glm::ivec2(Vector2(grid.bounds.Size().x, grid.bounds.Size().z) / kBucketSize) + 1),
      _tolerance(grid.agent.height / 2),
      _buckets(_size.x * _size.y) {
    for (const Triangle& triangle : geometry.triangles) {
        if (triangle.area == kNoGround) continue;
        const glm::ivec2 first = BucketOf(triangle.GetBounds().min);
        const glm::ivec2 last = BucketOf(triangle.GetBounds().max);
        for (int z = first.y; z <= last.y; ++z) {
            // The index is the one that the triangle gets when it is pushed after these loops.
            for (int x = first.x; x <= last.x; ++x)
                _buckets[z * _size.x + x].push_back(static_cast<int>(_triangles.size()));
        }
        _triangles.push_back(triangle);
    }
}

Vector3 Ground::Settle(Vector3 point) const {
    const glm::ivec2 bucket = BucketOf(point);
    std::optional<float> highest;
    for (int index : _buckets[bucket.y * _size.x + bucket.x]) {
        const std::optional<float> height = HeightOver(_triangles[index], point);
        // An empty optional compares below any height, so a miss is passed over and the first hit
        // is taken. The tolerance keeps floors of other storeys out.
        if (height > highest && std::abs(*height - point.y) <= _tolerance) highest = height;
    }
    // Over a crack between two floors there is only the mesh, which lies up to a cell too high.
    return {point.x, highest.value_or(point.y - Grid::kCellHeight / 2), point.z};
}

glm::ivec2 Ground::BucketOf(Vector3 point) const {
    const Vector3 offset = (point - _origin) / kBucketSize;
    return glm::clamp(glm::ivec2(offset.x, offset.z), glm::ivec2(0), _size - 1);
}

}  // namespace engine::nav
