#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/core/singleton.h"
#include "presentation/panels/setting_option_type.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

struct SoundItem {
    std::string name;
    std::shared_ptr<engine::AudioClip> source;
    float volume = 1;
};

/// Plays the listed sounds and music, as far as the player's settings allow. What is not listed plays nothing.
class SoundManager : public KelvoStudio::Singleton<SoundManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Any negative volume stands for the item's own.
    static constexpr float kListedVolume = -1;

    // Authored.
    std::vector<SoundItem> sounds;  ///< Of items with one name, the first wins.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioMixer> mixer;

    void PlaySound(std::string_view soundName, float volume = kListedVolume);
    /// Once for each item that holds the clip.
    void PlaySound(const Clip& clip);
    void PlaySound(std::string_view soundName, engine::Vector3 position);
    void PlaySoundWithDelay(std::string soundName, float delay, float volume = kListedVolume);
    /// For a sound that is asked for in every frame: it plays at most once in `delay` seconds.
    void GenerateContinuousSound(const std::string& id, float delay);

    /// Fades the present track out and then this one in, each over `duration`.
    void PlayMusic(std::string soundName, float duration);
    void PlayMusic(Clip clip, float duration);
    void PlayDayCycleTheme();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded();
    void OnGameSettingChanged(SettingOptionType type);

    const SoundItem* Find(std::string_view soundName) const;
    const SoundItem* Find(const Clip& clip) const;
    engine::Routine PlayAfter(std::string soundName, float delay, float volume);
    engine::Routine PlayAndBlock(std::string id, float delay);
    void SwitchMusic(SoundItem track, float duration);
    engine::Tween FadeMusic(float volume, float duration);

    std::set<std::string> _continuousSoundList;
    std::string _lastMusic;
    /// Set while the last track is one asked for by clip, whose item may go by another name.
    Clip _lastMusicClip;
};

}  // namespace game
