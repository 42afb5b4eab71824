/*
 * One looping source is set up on first use and then silenced by its mute flag alone, which does
 * not stop the loop. EnableSound and a change of the audio setting both lead to LoadSoundState,
 * which initialises the source if needed and mutes it unless the owner's flag and the setting are
 * both on.
 */
#include "presentation/audio/audio_source_controller.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "foundation/saving/persist_manager.h"

namespace game {

void AudioSourceController::OnEnable() {
    PersistManager::OnGameSettingChanged.Add(this, &AudioSourceController::OnGameSettingChanged);
}

void AudioSourceController::OnDisable() {
    PersistManager::OnGameSettingChanged.Remove(this, &AudioSourceController::OnGameSettingChanged);
}

void AudioSourceController::OnGameSettingChanged(SettingOptionType type) {
    if (type == SettingOptionType::Audio) LoadSoundState();
}

void AudioSourceController::EnableSound(bool isEnabled) {
    // Stored first, because LoadSoundState reads it and may start the source.
    _isEnabled = isEnabled;
    LoadSoundState();
}

void AudioSourceController::LoadSoundState() {
    TryInit();
    audioSource->mute = !_isEnabled || !PersistManager::Instance()->SoundsEnabled();
}

void AudioSourceController::TryInit() {
    // The flag is set before the nested LoadSoundState, which calls TryInit again; that inner call
    // returns here, which ends the recursion.
    if (std::exchange(_initialized, true)) return;
    LoadSoundState();  // Muted before it starts, if it is to be.
    LoadSettings();
    PlaySource();
}

void AudioSourceController::LoadSettings() {
    LoadDefaultSettings();
    LoadCustomSettings();
}

void AudioSourceController::LoadDefaultSettings() {
    audioSource->loop = true;
    audioSource->spatialBlend = 1;
    audioSource->spread = 180;
    audioSource->rolloff = engine::AudioRolloff::Linear;
}

void AudioSourceController::LoadCustomSettings() {
    audioSource->clip = audioClip;
    audioSource->maxDistance = maxDistance;
    audioSource->minDistance = minDistance;
    audioSource->volume = volume;
}

void AudioSourceController::PlaySource() { audioSource->Play(); }

}  // namespace game
