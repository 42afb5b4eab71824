#pragma once

#include "engine/world/component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A sound that goes on for as long as something lasts. It follows the music setting.
class SoundHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::AudioSource> audioSource;

    /// May be called in every frame.
    void PlayContinuousSound();
    void StopSound();
};

}  // namespace game
