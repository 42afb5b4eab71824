#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/math/shapes.h"
#include "engine/world/layers.h"

namespace engine {

/// One pass's way of looking at the world.
struct View {
    /// `worldToView` only moves and turns.
    View(const Matrix4& worldToView, const Matrix4& projection, LayerMask layers = LayerMask::All());

    /// Whether any of the box may be seen, anywhere on its way along `sweep`.
    bool Sees(const Bounds& bounds, const Vector3& sweep = kZero) const;
    float DepthOf(const Vector3& point) const { return glm::dot(point - position, forward); }
    /// Roughly the share of the picture's height that the box takes up.
    float ApparentSize(const Bounds& bounds) const;

    Matrix4 viewProjection;
    Vector3 position, right, up, forward;
    bool orthographic;  ///< Every line of sight runs along `forward`.
    LayerMask layerMask;

private:
    float _magnification;
    std::array<Vector4, 6> _planes;  // Facing inwards.
};

}  // namespace engine
