#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

enum class AnimationParticleType { None, Kiss, Cry, Stun };

/// A particle effect that behaviours play on a character, with an optional sound.
class AnimationParticle : public engine::Component {
public:
    // Authored.
    AnimationParticleType type = AnimationParticleType::None;
    engine::Ref<engine::ParticleSystem> particle;
    std::string soundId;

    void PlayParticle();
    void StopParticle();

private:
    engine::Routine PlaySoundRoutine();
};

}  // namespace game
