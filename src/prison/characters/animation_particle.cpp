/*
 * Plays and stops a particle effect. When a sound id is set, a routine first waits for the
 * effect's own start delay, so that sound and particles begin together.
 */
#include "prison/characters/animation_particle.h"

#include "engine/render/particle_system.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

constexpr float kSoundPause = 2;

}  // namespace

void AnimationParticle::PlayParticle() {
    particle->Play();
    if (!soundId.empty()) StartRoutine(PlaySoundRoutine());
}

void AnimationParticle::StopParticle() { particle->Stop(); }

engine::Routine AnimationParticle::PlaySoundRoutine() {
    co_await engine::Seconds(particle->startDelay);
    SoundManager::Instance()->GenerateContinuousSound(soundId, kSoundPause);
}

}  // namespace game
