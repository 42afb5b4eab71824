/*
 * Puts sound behind the effects' play and reset calls. Named sounds go through SoundManager, which
 * also applies the sound setting; the two looping effects drive their own source and listen for
 * setting changes while enabled. Switching sounds off resets a loop, and switching them on again
 * does not resume it: the effect must be played anew.
 */
#include "presentation/audio/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/audio/audio_source_controller.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

// The event tells only which setting changed, so the new state is read from PersistManager, which
// must hold it by then.
bool SwitchedSoundsOff(SettingOptionType changed) {
    return changed == SettingOptionType::Audio && !PersistManager::Instance()->SoundsEnabled();
}

}  // namespace

void BaseSoundEffect::PlaySound(std::string_view soundId) const {
    // An overriding volume of 0 is silent, while a negative one counts as the item's own.
    SoundManager::Instance()->PlaySound(soundId, overrideSoundVolume ? volume : SoundManager::kListedVolume);
}

void SoundEffect::PlayEffect() {
    if (!id.empty()) PlaySound(id);
}

void RandomSoundEffect::PlayEffect() {
    if (!ids.empty()) PlaySound(KelvoStudio::ListExtensions::RandomElement(ids));
}

void AudioSource3DSoundEffect::PlayEffect() { audioSourceController->EnableSound(true); }
void AudioSource3DSoundEffect::ResetEffect() { audioSourceController->EnableSound(false); }

void AudioSource3DSoundEffect::OnEnable() {
    PersistManager::OnGameSettingChanged.Add(this, &AudioSource3DSoundEffect::OnGameSettingChanged);
}

void AudioSource3DSoundEffect::OnDisable() {
    PersistManager::OnGameSettingChanged.Remove(this, &AudioSource3DSoundEffect::OnGameSettingChanged);
}

void AudioSource3DSoundEffect::OnGameSettingChanged(SettingOptionType type) {
    if (SwitchedSoundsOff(type)) ResetEffect();
}

void ContinuousSoundEffect::PlayEffect() {
    // A source already playing is left alone, so repeated calls do not restart the loop.
    if (PersistManager::Instance()->SoundsEnabled() && !audioSource->IsPlaying()) audioSource->Play();
}

void ContinuousSoundEffect::ResetEffect() { audioSource->Stop(); }

void ContinuousSoundEffect::OnEnable() {
    PersistManager::OnGameSettingChanged.Add(this, &ContinuousSoundEffect::OnGameSettingChanged);
}

void ContinuousSoundEffect::OnDisable() {
    PersistManager::OnGameSettingChanged.Remove(this, &ContinuousSoundEffect::OnGameSettingChanged);
}

void ContinuousSoundEffect::OnGameSettingChanged(SettingOptionType type) {
    if (SwitchedSoundsOff(type)) ResetEffect();
}

}  // namespace game
