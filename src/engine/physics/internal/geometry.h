#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/physics/axis.h"

namespace engine {
struct Mesh;
}

namespace engine::physics {

/// A collider's shape in world units, around its centre.
struct Geometry {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// A box's half size, or a mesh's scale.
    Vector3 size{0.0f};

    // A capsule is everything within `radius` of a line; a sphere's line has no length.
    float radius = 0.0f;
    float halfLine = 0.0f;
    Axis axis = Axis::Y;

    std::shared_ptr<Mesh> mesh{};
    bool convex = false;
};

}  // namespace engine::physics
