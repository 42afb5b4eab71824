/*
 * Turns names and clips into playback, with the settings asked at the moment of playing. Music
 * runs on a single source, where each change is a fade to 0, a swap of the clip and a fade up to
 * the item's volume. The last music asked for is remembered even while music is off, so that
 * switching it on can start it.
 */
#include "presentation/audio/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_tweens.h"
#include "engine/world/scene.h"
#include "foundation/saving/persist_manager.h"

namespace game {
namespace {

constexpr float kThemeFade = 1;
constexpr float kRestartFade = 0.05f;
constexpr float kMasterFade = 0.5f;
constexpr float kMasterFadeDelay = 0.5f;

bool SoundsEnabled() { return PersistManager::Instance()->SoundsEnabled(); }
bool MusicEnabled() { return PersistManager::Instance()->MusicEnabled(); }

}  // namespace

void SoundManager::OnEnable() {
    engine::Scenes::OnLoaded().Add(this, &SoundManager::OnSceneLoaded);
    PersistManager::OnGameSettingChanged.Add(this, &SoundManager::OnGameSettingChanged);
}

void SoundManager::OnDisable() {
    engine::Scenes::OnLoaded().Remove(this, &SoundManager::OnSceneLoaded);
    PersistManager::OnGameSettingChanged.Remove(this, &SoundManager::OnGameSettingChanged);
}

void SoundManager::OnSceneLoaded() { engine::tween::Volume(*mixer, 0, kMasterFade).Delay(kMasterFadeDelay); }

void SoundManager::OnGameSettingChanged(SettingOptionType type) {
    if (type != SettingOptionType::Music) return;

    if (!MusicEnabled()) {
        // A running fade would raise the volume again, and the end of a fade-out would start the
        // next track, so it goes first.
        engine::tween::KillOf(*musicSource);
        musicSource->volume = 0;
    } else if (_lastMusicClip) {
        // Both overloads take their argument by value, so a member can be passed although the call
        // overwrites it.
        PlayMusic(_lastMusicClip, kRestartFade);
    } else {
        PlayMusic(_lastMusic, kRestartFade);
    }
}

const SoundItem* SoundManager::Find(std::string_view soundName) const {
    const auto item = std::ranges::find(sounds, soundName, &SoundItem::name);
    return item != sounds.end() ? &*item : nullptr;
}

const SoundItem* SoundManager::Find(const Clip& clip) const {
    const auto item = std::ranges::find(sounds, clip, &SoundItem::source);
    return item != sounds.end() ? &*item : nullptr;
}

void SoundManager::PlaySound(std::string_view soundName, float volume) {
    if (!SoundsEnabled() || soundName.empty()) return;
    // For an item of volume 0.6, -1 plays at 0.6, 0.3 at 0.3 and 0 silently.
    if (const SoundItem* item = Find(soundName))
        audioSource->PlayOneShot(item->source, volume < 0 ? item->volume : volume);
}

void SoundManager::PlaySound(const Clip& clip) {
    if (!SoundsEnabled() || !clip) return;
    for (const SoundItem& item : sounds) {
        if (item.source == clip) audioSource->PlayOneShot(clip, item.volume);
    }
}

void SoundManager::PlaySound(std::string_view soundName, engine::Vector3 position) {
    if (!SoundsEnabled()) return;
    if (const SoundItem* item = Find(soundName))
        engine::AudioSource::PlayClipAtPoint(item->source, position, item->volume);
}

void SoundManager::PlaySoundWithDelay(std::string soundName, float delay, float volume) {
    StartRoutine(PlayAfter(std::move(soundName), delay, volume));
}

engine::Routine SoundManager::PlayAfter(std::string soundName, float delay, float volume) {
    // The setting is asked after the wait, so sounds switched off meanwhile keep this one quiet.
    co_await engine::Seconds(delay);
    PlaySound(soundName, volume);
}

void SoundManager::GenerateContinuousSound(const std::string& id, float delay) {
    if (!_continuousSoundList.contains(id)) StartRoutine(PlayAndBlock(id, delay));
}

engine::Routine SoundManager::PlayAndBlock(std::string id, float delay) {
    PlaySound(id);
    // The id blocks even if PlaySound played nothing. With a delay of 0.2 at 60 frames a second,
    // requests from about 12 frames are dropped.
    _continuousSoundList.insert(id);
    co_await engine::Seconds(delay);
    _continuousSoundList.erase(id);
}

void SoundManager::PlayMusic(std::string soundName, float duration) {
    // Stored before the setting is asked, for a later switch-on. An empty name leaves the present
    // track playing.
    _lastMusic = std::move(soundName);
    _lastMusicClip = nullptr;
    if (!MusicEnabled() || _lastMusic.empty()) return;

    const SoundItem* item = Find(_lastMusic);
    SwitchMusic(item ? *item : SoundItem(), duration);
}

void SoundManager::PlayMusic(Clip clip, float duration) {
    if (!clip) return;

    const SoundItem* item = Find(clip);
    _lastMusic = clip->Name();
    // An unlisted clip leaves the present track playing; only its name is kept, to be looked up at
    // a switch-on.
    _lastMusicClip = item ? clip : nullptr;
    if (MusicEnabled() && item) SwitchMusic(*item, duration);
}

void SoundManager::PlayDayCycleTheme() {
    PlayMusic(PersistManager::Instance()->IsNight() ? "cave" : "prison", kThemeFade);
}

void SoundManager::SwitchMusic(SoundItem track, float duration) {
    // Drops a switch still under way together with its completion, so that an older track cannot
    // start after this one was requested.
    engine::tween::KillOf(*musicSource);
    FadeMusic(0, duration).OnComplete(this, [this, track = std::move(track), duration] {
        musicSource->Stop();
        if (!track.source) return;
        musicSource->clip = track.source;
        musicSource->Play();
        FadeMusic(track.volume, duration);
    });
}

engine::Tween SoundManager::FadeMusic(float volume, float duration) {
    return engine::tween::Volume(*musicSource, volume, duration);
}

}  // namespace game
