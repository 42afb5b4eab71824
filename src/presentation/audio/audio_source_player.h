#pragma once

#include <memory>

#include "engine/world/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays clips on a source of its own, each cutting off the last.
class AudioSourcePlayer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::AudioSource> audioSource;

    void PlayClip(std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace game
