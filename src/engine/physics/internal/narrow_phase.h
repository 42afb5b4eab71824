#pragma once

#include <optional>

#include "engine/physics/internal/bullet_math.h"

class btCollisionShape;

namespace engine::physics {

/// A shape somewhere in the world.
struct Placed {
    const btCollisionShape& shape;
    btTransform pose;
};

/// The shortest way between two shapes, or out of one another.
struct Gap {
    btScalar distance = 0;  ///< Negative when they overlap.
    btVector3 normal;       ///< From the second towards the first.
};

struct SurfaceHit {
    btScalar distance = 0;
    btVector3 normal;
};

/// Two triangle surfaces never overlap.
bool Overlap(const Placed& a, const Placed& b);
/// How deep a convex shape is in another, if it is.
std::optional<Gap> Penetration(const Placed& convex, const Placed& other);
btVector3 ClosestPoint(const Placed& target, const btVector3& point);
/// `direction` has length 1. A ray that starts inside misses.
std::optional<SurfaceHit> CastRay(const Placed& target, const btVector3& origin, const btVector3& direction,
                                  btScalar maxDistance);

}  // namespace engine::physics
