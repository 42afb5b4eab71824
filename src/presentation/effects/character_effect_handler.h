#pragma once

#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AnimationEventController;

/// The stars over a beaten character's head.
class StunEffect : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> particle;
};

/// A character's fight effects: hits, punch sounds, the stun after a loss.
class CharacterEffectHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> hitParticle;
    engine::Ref<engine::ParticleSystem> fightLoseParticle;
    engine::Ref<engine::ParticleSystem> destroyedParticle;
    /// When left empty, the first among the children.
    engine::Ref<StunEffect> stunEffect;

    void PlayPlayerHitEffect(engine::Vector3 position);
    void PlayAIHitEffect(engine::Vector3 position);
    /// A negative volume means the sound's own.
    void PlayPunchSound(float volume);
    void PlayLoseEffect();
    void PlayDestroyedEffect();
    void LoadStunEffect();

private:
    engine::Routine StunRoutine();
};

/// Turns the hits of a character's clips into hit effects.
class FightAnimationEventListener : public engine::Component {
public:
    // Authored.
    engine::Ref<CharacterEffectHandler> characterEffectHandler;
    engine::Ref<AnimationEventController> animationEventController;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHit(engine::Vector3 position);
};

}  // namespace game
