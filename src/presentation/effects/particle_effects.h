#pragma once

#include <string>

#include "presentation/effects/effects_container.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> particle;
    bool stop = false;  ///< Otherwise a reset pauses it, with its particles in mid-air.

    void PlayEffect() override;
    void ResetEffect() override;
};

/// Plays one of the particle manager's effects where it stands.
class ParticleSpawnerEffect : public BaseAnimationEffect {
public:
    // Authored.
    std::string id;
    engine::Vector3 offset = engine::kZero;

    void PlayEffect() override;
    void ResetEffect() override {}
};

}  // namespace game
