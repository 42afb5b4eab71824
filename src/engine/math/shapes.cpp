/*
 * Tests, grows and transforms boxes, treating a single point as a box of zero size, so touching a
 * face counts as contact.
 */
#include "engine/math/shapes.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }

void Bounds::Enclose(Vector3 point) { Enclose(Bounds{point, point}); }

void Bounds::Enclose(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 size = Size();
    // Each absolute matrix column is the reach of one box axis along the world axes. A size of (4,
    // 1, 2) turned 90 degrees about Y becomes (2, 1, 4).
    const Vector3 turned = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return Around(TransformPoint(matrix, Center()), turned);
}

}  // namespace engine
