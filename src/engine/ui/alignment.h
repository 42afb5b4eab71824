#pragma once

#include "engine/math/math.h"

/// Places in a rectangle, as shares from its lower left: for anchors, pivots and alignment.
namespace engine::align {

inline constexpr Vector2 kTopLeft{0, 1};
inline constexpr Vector2 kTop{0.5f, 1};
inline constexpr Vector2 kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f};
inline constexpr Vector2 kCenter{0.5f, 0.5f};
inline constexpr Vector2 kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0};
inline constexpr Vector2 kBottom{0.5f, 0};
inline constexpr Vector2 kBottomRight{1, 0};

}  // namespace engine::align
