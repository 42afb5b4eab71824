/*
 * Hands sound names to SoundManager, which applies the setting and the listed volume; a world
 * sound takes its position at the moment of the call.
 */
#include "presentation/audio/sound_player.h"

#include "engine/world/transform.h"
#include "presentation/audio/sound_manager.h"

namespace game {

void SoundPlayer::PlayAnySound(std::string_view id) const { SoundManager::Instance()->PlaySound(id); }

void SoundPlayer::PlayAnySoundWorld(std::string_view id) const {
    SoundManager::Instance()->PlaySound(id, (point ? *point : GetTransform()).Position());
}

void PlaySoundEnter::operator()(engine::Animator&) const { SoundManager::Instance()->PlaySound(soundId); }

}  // namespace game
