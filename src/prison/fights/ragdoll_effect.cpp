#include "prison/fights/ragdoll_effect.h"

#include "engine/engine.h"
#include "engine/physics/ragdoll.h"

namespace game {
namespace {

void SetMode(engine::Ragdoll& ragdoll, engine::RagdollMode mode) {
    ragdoll.SetMode(mode);
    ragdoll.interpolate = mode != engine::RagdollMode::Off;
}

}  // namespace

void RagdollEffect::PlayEffect() { SetMode(*ragdollAnimator, engine::RagdollMode::Standing); }
void RagdollEffect::ResetEffect() { SetMode(*ragdollAnimator, engine::RagdollMode::Off); }
void RagdollEffect::PlayDestroyEffect() { SetMode(*ragdollAnimator, engine::RagdollMode::Falling); }

void RagdollEffect::Recover(float duration) {
    ragdollAnimator->blend = 1;
    engine::tween::Between(this, 1, 0, duration, [this](float blend) { ragdollAnimator->blend = blend; })
        .Ease(engine::Ease::OutQuart)
        .OnComplete(this, [this] { ResetEffect(); });
}

void RagdollEffect::SetSolver(int value) { ragdollAnimator->solverIterations = value; }
void RagdollEffect::SetMusclesPower(float value) { ragdollAnimator->musclePower = value; }

}  // namespace game
