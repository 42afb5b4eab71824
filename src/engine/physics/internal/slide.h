#pragma once

#include <vector>

#include "engine/physics/internal/narrow_phase.h"

class btCompoundShape;

namespace engine::physics {

class ColliderProxy;
class PhysicsWorld;

/// Moves a body's shapes through the obstacles in strides too short to skip one, stepping back out of whatever each
/// stride runs into. The deepest overlap is undone first, so the seams between neighbouring blocks are never felt.
class Slide {
public:
    /// `freeAxes` holds 1 for each world axis that the body may move along, and 0 for the others.
    Slide(PhysicsWorld& world, const btCompoundShape& shapes, btScalar halfThickness, const btVector3& freeAxes);

    /// Also takes out of `velocity` whatever points into the surfaces met.
    void Move(btTransform& pose, const btVector3& displacement, btVector3& velocity);

private:
    void GatherObstacles(const btTransform& pose, const btVector3& displacement);
    std::optional<Gap> Deepest(const btTransform& pose) const;
    /// Returns the depth that is left.
    btScalar StepOut(btTransform& pose, btVector3& velocity) const;

    PhysicsWorld& _world;
    const btCompoundShape& _shapes;
    btScalar _stride;
    btVector3 _freeAxes;
    std::vector<const ColliderProxy*> _obstacles;
};

}  // namespace engine::physics
