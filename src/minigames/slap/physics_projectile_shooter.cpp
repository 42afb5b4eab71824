/*
 * Throws its body at a point when either of two static events asks for it, listening only while
 * enabled. The events name no receiver, so each enabled shooter answers a request.
 */
#include "minigames/slap/physics_projectile_shooter.h"

#include "engine/physics/rigidbody.h"
#include "engine/world/transform.h"
#include "foundation/extensions/rigidbody_extensions.h"

namespace game {
namespace {

constexpr float kShortest = 1e-5f;

}  // namespace

void PhysicsProjectileShooter::OnEnable() {
    OnThrowRequested.Add(this, &PhysicsProjectileShooter::HandleThrow);
    OnThrowFromRequested.Add(this, &PhysicsProjectileShooter::HandleFromThrow);
}

void PhysicsProjectileShooter::OnDisable() {
    OnThrowRequested.Remove(this, &PhysicsProjectileShooter::HandleThrow);
    OnThrowFromRequested.Remove(this, &PhysicsProjectileShooter::HandleFromThrow);
}

void PhysicsProjectileShooter::HandleThrow(engine::Vector3 target) {
    RigidbodyExtensions::Stop(*rigid);
    const engine::Vector3 way = target - GetTransform().Position();
    const float length = engine::Length(way);
    // Distance does not change the push: from the origin to (3, 0, 4) the length is 5, and a
    // multiplier of 10 gives (6, 0, 8). The length test avoids a division by zero.
    const engine::Vector3 direction = length > kShortest ? way / length : engine::kZero;
    rigid->AddImpulse(direction * forceMultiplier);
}

void PhysicsProjectileShooter::HandleFromThrow(engine::Vector3 start, engine::Vector3 target) {
    // Moved first, because HandleThrow measures the direction from the current position.
    GetTransform().SetPosition(start);
    HandleThrow(target);
}

}  // namespace game
