/*
 * Starts a clip on the one source if sounds are on; otherwise whatever is playing there is left
 * alone.
 */
#include "presentation/audio/audio_source_player.h"

#include "engine/audio/audio_source.h"
#include "foundation/saving/persist_manager.h"

namespace game {

void AudioSourcePlayer::PlayClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!PersistManager::Instance()->SoundsEnabled()) return;
    audioSource->clip = std::move(clip);
    audioSource->Play();
}

}  // namespace game
