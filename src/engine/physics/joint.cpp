/*
 * Registers a joint with the physics world while it is enabled, and reads a hinge's angle from its
 * proxy, or 0 without one.
 */
#include "engine/physics/joint.h"

#include <utility>

#include "engine/physics/internal/joint_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

void Joint::OnEnable() { _proxy = &physics::PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() { physics::PhysicsWorld::Get().Remove(*std::exchange(_proxy, nullptr)); }

float HingeJoint::Angle() const { return Proxy() ? Proxy()->Angle() : 0.0f; }

}  // namespace engine
