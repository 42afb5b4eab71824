#pragma once

#include "foundation/pooling/pool_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pooled one-shot effect.
class ParticlePoolObject : public PoolObject {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> particle;

    /// Plays, and goes back to the pool after the system's duration, which must therefore outlast its particles.
    void Play();
};

}  // namespace game
