#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/effects/effects_container.h"
#include "presentation/panels/setting_option_type.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioSourceController;

/// Base of the effects that play a listed sound.
class BaseSoundEffect : public BaseAnimationEffect {
public:
    // Authored.
    bool overrideSoundVolume = false;
    float volume = 0;

    void PlaySound(std::string_view soundId) const;
    void ResetEffect() override {}
};

class SoundEffect : public BaseSoundEffect {
public:
    // Authored.
    std::string id;

    void PlayEffect() override;
};

class RandomSoundEffect : public BaseSoundEffect {
public:
    // Authored.
    std::vector<std::string> ids;

    void PlayEffect() override;
};

/// Lets a positioned loop be heard while it is on. Switching sounds off resets it.
class AudioSource3DSoundEffect : public BaseSoundEffect {
public:
    // Authored.
    engine::Ref<AudioSourceController> audioSourceController;

    void PlayEffect() override;
    void ResetEffect() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameSettingChanged(SettingOptionType type);
};

/// Runs a source while it is on. Switching sounds off resets it.
class ContinuousSoundEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::AudioSource> audioSource;

    void PlayEffect() override;
    void ResetEffect() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameSettingChanged(SettingOptionType type);
};

}  // namespace game
