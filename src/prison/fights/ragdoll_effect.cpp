/*
 * Switches a ragdoll between wobbling, falling and off, and blends it back into the animation
 * after a fall. The quest effect and the setter share one routine that fells the character, waits
 * and calls Recover, which ends in ResetEffect.
 */
#include "prison/fights/ragdoll_effect.h"

#include "engine/engine.h"
#include "engine/physics/ragdoll.h"
#include "prison/fights/fight_effects.h"

namespace game {
namespace {

constexpr float kQuestLieSeconds = 2.5f;
constexpr float kQuestRecoverSeconds = 1;

void SetMode(engine::Ragdoll& ragdoll, engine::RagdollMode mode) {
    ragdoll.SetMode(mode);
    // Interpolation is on in every mode but Off, so it follows the mode and needs no call of its
    // own.
    ragdoll.interpolate = mode != engine::RagdollMode::Off;
}

engine::Routine FallAndRecover(engine::Ref<RagdollEffect> ragdoll, float delay, float duration) {
    ragdoll->PlayDestroyEffect();
    co_await engine::Seconds(delay);
    // The character may be destroyed while it lies there.
    if (ragdoll) ragdoll->Recover(duration);
}

}  // namespace

void RagdollEffect::PlayEffect() { SetMode(*ragdollAnimator, engine::RagdollMode::Standing); }
void RagdollEffect::ResetEffect() { SetMode(*ragdollAnimator, engine::RagdollMode::Off); }
void RagdollEffect::PlayDestroyEffect() { SetMode(*ragdollAnimator, engine::RagdollMode::Falling); }

void RagdollEffect::Recover(float duration) {
    ragdollAnimator->blend = 1;
    // The blend runs from 1 to 0, and only then is the ragdoll switched off. Doing that earlier
    // would cut the fade short.
    engine::tween::Between(this, 1, 0, duration, [this](float blend) { ragdollAnimator->blend = blend; })
        .Ease(engine::Ease::OutQuart)
        .OnComplete(this, [this] { ResetEffect(); });
}

void RagdollEffect::SetSolver(int value) { ragdollAnimator->solverIterations = value; }
void RagdollEffect::SetMusclesPower(float value) { ragdollAnimator->musclePower = value; }

void RagdollEffectQuest::PlayEffect() {
    // Without recovery no routine starts, so nothing here lifts the character again.
    if (!canRecover) return PlayDestroyEffect();
    // The character lies for 2.5 seconds and blends for 1, so the ragdoll is off after about 3.5.
    StartRoutine(FallAndRecover(this, kQuestLieSeconds, kQuestRecoverSeconds));
}

void RagdollSetter::PlayEffect(const CharacterFightEffectListener& characterFightEffectListener, float delay,
                               float duration, engine::Component& host) {
    for (const auto& effect : characterFightEffectListener.effects.effects) {
        // The cast also accepts derived effects such as RagdollEffectQuest. Empty entries and
        // other effects are passed over.
        auto* ragdoll = effect ? dynamic_cast<RagdollEffect*>(&*effect) : nullptr;
        if (!ragdoll) continue;
        host.StartRoutine(FallAndRecover(ragdoll, delay, duration));
        // Only the first ragdoll in the list falls.
        return;
    }
}

}  // namespace game
