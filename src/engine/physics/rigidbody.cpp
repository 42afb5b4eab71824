/*
 * Holds the velocities, pending move and push mark that code gives a body, for its proxy in the
 * physics world. Forces and impulses change the velocity at once instead of piling up until the
 * step.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/world/transform.h"

namespace engine {

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    // A zero velocity withdraws the mark of an earlier push, whereas SetAngularVelocity can only
    // add one.
    _wasPushed = velocity != kZero;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    _wasPushed |= velocity != kZero;
}

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }

Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }

// Kept as a displacement, so that a warp made before the step is not undone by it.
void Rigidbody::MovePosition(Vector3 position) { _pendingMove = position - Position(); }

void Rigidbody::MoveRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

void Rigidbody::AddForce(Vector3 force) { AddImpulse(force * Time::kPhysicsStep); }

void Rigidbody::AddImpulse(Vector3 impulse) {
    if (!isKinematic) SetVelocity(_velocity + impulse / std::max(mass, 1e-4f));
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius) {
    const Vector3 away = Position() - origin;
    // With radius 4, a body 1 away gets 0.75 of the force, and one 4 or more away gets none.
    const float share = radius > 0.0f ? 1.0f - Length(away) / radius : 1.0f;
    if (isKinematic || share <= 0.0f) return;

    const Vector3 direction = Normalized(away);
    const Vector3 before = _velocity;
    AddForce((direction == kZero ? kUp : direction) * force * share);
    // Up crossed with the gained velocity rolls the body the way it is thrown: a gain along +X
    // spins it around -Z, and one straight up adds no spin.
    _angularVelocity += Cross(kUp, _velocity - before);
}

void Rigidbody::OnEnable() { _proxy = &physics::PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
    physics::PhysicsWorld::Get().Remove(*std::exchange(_proxy, nullptr));
    _velocity = _angularVelocity = _pendingMove = kZero;
}

}  // namespace engine
