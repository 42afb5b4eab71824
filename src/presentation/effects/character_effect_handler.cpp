/*
 * Plays a character's fight feedback by combining pooled particles, haptics and sound from shared
 * managers with particles of its own. The listener at the end passes hits from animation events to
 * the handler while it is enabled. The stun is a routine, as it has to stop its particle after a
 * delay.
 */
#include "presentation/effects/character_effect_handler.h"

#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/punch_effect_pooler.h"

namespace game {
namespace {

constexpr float kAIPunchVolume = 0.3f;
constexpr float kStunDuration = 2.3f;

}  // namespace

void CharacterEffectHandler::PlayPlayerHitEffect(engine::Vector3 position) {
    ParticleManager::Instance()->SpawnParticle("FightHit", position);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
    PlayPunchSound(SoundManager::kListedVolume);
}

// Quieter than the player's hit and without a haptic.
void CharacterEffectHandler::PlayAIHitEffect(engine::Vector3 position) {
    ParticleManager::Instance()->SpawnParticle("FightHit_AI", position);
    PlayPunchSound(kAIPunchVolume);
}

void CharacterEffectHandler::PlayPunchSound(float volume) { PunchEffectPooler::Instance()->PlayPunchEffect(volume); }
void CharacterEffectHandler::PlayLoseEffect() { StartRoutine(StunRoutine()); }
void CharacterEffectHandler::PlayDestroyedEffect() { destroyedParticle->Play(); }

void CharacterEffectHandler::LoadStunEffect() {
    // Searches inactive children too, and only while the reference is empty, so a look replaced
    // later is picked up by the next call.
    if (!stunEffect) stunEffect = GetComponentInChildren<StunEffect>(engine::Inactive::Include);
}

engine::Routine CharacterEffectHandler::StunRoutine() {
    LoadStunEffect();
    // A character without a stun effect simply shows none.
    if (!stunEffect) co_return;

    stunEffect->particle->Play();
    co_await engine::Seconds(kStunDuration);
    // The look may have been replaced meanwhile.
    if (stunEffect) stunEffect->particle->Stop();
}

void FightAnimationEventListener::OnEnable() {
    animationEventController->onHit.Add(this, &FightAnimationEventListener::OnHit);
}

void FightAnimationEventListener::OnDisable() {
    // The controller may already be gone when this is disabled during teardown.
    if (animationEventController) animationEventController->onHit.Remove(this, &FightAnimationEventListener::OnHit);
}

void FightAnimationEventListener::OnHit(engine::Vector3 position) {
    characterEffectHandler->PlayPlayerHitEffect(position);
}

}  // namespace game
