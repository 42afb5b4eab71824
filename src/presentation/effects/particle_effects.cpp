/*
 * Plays an authored particle system, or has the particle manager spawn one by id.
 */
#include "presentation/effects/particle_effects.h"

#include "engine/render/particle_system.h"
#include "presentation/effects/particle_manager.h"

namespace game {

void ParticleEffect::PlayEffect() { particle->Play(); }
void ParticleEffect::ResetEffect() { stop ? particle->Stop() : particle->Pause(); }

void ParticleSpawnerEffect::PlayEffect() {
    // The offset is added in world axes, so it does not turn with the object.
    if (!id.empty()) ParticleManager::Instance()->SpawnParticle(id, GetTransform().Position() + offset);
}

}  // namespace game
