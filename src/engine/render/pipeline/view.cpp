#include "engine/render/pipeline/view.h"

#include <algorithm>

namespace engine {

View::View(const Matrix4& worldToView, const Matrix4& projection, LayerMask layers)
    : viewProjection(projection * worldToView),
      orthographic(projection[2][3] == 0.0f),
      layerMask(layers),
      _magnification(projection[1][1]) {
    const Matrix4 pose = glm::inverse(worldToView);
    right = Vector3(pose[0]);
    up = Vector3(pose[1]);
    forward = Vector3(pose[2]);
    position = Vector3(pose[3]);

    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds, const Vector3& sweep) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), bounds.Extents()) + std::max(glm::dot(normal, sweep), 0.0f);
        return glm::dot(normal, bounds.Center()) + plane.w + reach >= 0.0f;
    });
}

float View::ApparentSize(const Bounds& bounds) const {
    const float distance = (viewProjection * Vector4(bounds.Center(), 1.0f)).w;
    return glm::length(bounds.Extents()) * _magnification / std::max(distance, 1e-3f);
}

}  // namespace engine
