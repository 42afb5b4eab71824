#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/shapes.h"

namespace engine {

class NavSurface;
class Transform;

namespace nav {

/// An area's number on the ground: one more than its bit in a mask.
using AreaId = uint8_t;
inline constexpr AreaId kNoGround = 0;
inline constexpr AreaId kPlainGround = 1;

inline Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

struct Triangle {
    Vector3 corners[3];
    AreaId area = kNoGround;

    Vector3 Normal() const { return Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])); }
    Bounds GetBounds() const;
};

/// The inside of a solid, as the space under one triangle of its top. Left alone it would count as a room.
struct Interior {
    Triangle top;
    float bottom;
};

/// An upright box that turns the ground in it into an area.
struct AreaBox {
    Vector3 center;
    Vector3 halfSize;
    /// Its own x axis: level, and of length 1.
    Vector3 right;
    AreaId area;

    static AreaBox Of(const Transform& transform, Vector3 center, Vector3 size, AreaId area);

    Vector3 Forward() const { return {-right.z, 0, right.x}; }
    bool Contains(Vector3 point) const;
    Bounds GetBounds() const;
    bool operator==(const AreaBox&) const = default;
};

/// Everything that a mesh is built from, in world space.
struct Geometry {
    std::vector<Triangle> triangles;
    std::vector<Interior> interiors;
    std::vector<AreaBox> marks;

    static Geometry Gather(const NavSurface& surface);
};

}  // namespace nav
}  // namespace engine
