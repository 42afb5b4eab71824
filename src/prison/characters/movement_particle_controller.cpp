/*
 * Spawns a dust particle when a foot lands, unless the last puff was a moment ago. Step events
 * choose the foot's pair, SpawnDust applies the pause, and the base class asks the particle
 * manager for the particle, which is then set to the height and rotation of the character's root.
 */
#include "prison/characters/movement_particle_controller.h"

#include "engine/engine.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/pooling/particle_pool_object.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/effects/particle_manager.h"

namespace game {
namespace {

/// The least time between two puffs.
constexpr float kStepPause = 0.07f;

}  // namespace

engine::Ref<ParticlePoolObject> MovementParticleController::SpawnParticle(std::string_view id, engine::Vector3 pos) {
    return ParticleManager::Instance()->SpawnParticle(id, pos);
}

engine::Ref<ParticlePoolObject> MovementParticleController::SpawnParticle(const ParticlePointPair& pair) {
    return SpawnParticle(pair.id, pair.point->Position());
}

void PlayerMovementParticleController::OnEnable() {
    if (eventController) eventController->onStep.Add(this, &PlayerMovementParticleController::OnStep);
}

void PlayerMovementParticleController::OnDisable() {
    if (eventController) eventController->onStep.Remove(this, &PlayerMovementParticleController::OnStep);
}

void PlayerMovementParticleController::OnStep(const std::string& type) {
    // As one foot lands, it is the other that pushes off.
    if (type == "LeftFoot") SpawnDust(rightFootPair);
    if (type == "RightFoot") SpawnDust(leftFootPair);
}

void PlayerMovementParticleController::SpawnDust(const ParticlePointPair& pair) {
    if (disabled || _waiting) return;
    // The handle acts as the lock: it counts as set while the routine runs, so a step 0.05 seconds
    // after a puff is dropped and one after 0.1 seconds passes. It is taken before the spawn, so
    // the pause holds even when no particle comes back.
    _waiting = StartRoutine(WaitRoutine());

    const auto dust = SpawnParticle(pair);
    if (!dust) return;
    engine::Transform& pose = dust->GetTransform();
    // Only x and z come from the foot's point. With the root at height 2 and an offset of 0.1 the
    // dust lies at 2.1, however high the foot is.
    pose.SetPositionAndRotation(VectorExtensions::WithY(pose.Position(), mainTarget->Position().y + offset),
                                mainTarget->Rotation());
}

engine::Routine PlayerMovementParticleController::WaitRoutine() { co_await engine::Seconds(kStepPause); }

}  // namespace game
