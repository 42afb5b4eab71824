/*
 * Starts a looping feature's sound if it is not yet playing; the music setting is read only at
 * that moment.
 */
#include "presentation/effects/sound_handler.h"

#include "engine/audio/audio_source.h"
#include "foundation/saving/persist_manager.h"

namespace game {

void SoundHandler::PlayContinuousSound() {
    if (!audioSource->IsPlaying() && PersistManager::Instance()->MusicEnabled()) audioSource->Play();
}

void SoundHandler::StopSound() { audioSource->Stop(); }

}  // namespace game
