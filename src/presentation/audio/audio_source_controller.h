#pragma once

#include <memory>

#include "engine/world/component.h"
#include "presentation/panels/setting_option_type.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// A positioned loop. It plays from its first use on, and is heard while both its owner and the sound setting say so.
class AudioSourceController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 0.5f;
    float minDistance = 0.5f;
    float maxDistance = 5;

    void EnableSound(bool isEnabled);
    void LoadSoundState();
    void TryInit();
    void LoadSettings();
    void LoadDefaultSettings();
    void LoadCustomSettings();
    void PlaySource();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameSettingChanged(SettingOptionType type);

    bool _isEnabled = false;
    bool _initialized = false;
};

}  // namespace game
