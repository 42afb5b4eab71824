#pragma once

#include <string>
#include <string_view>

#include "engine/world/component.h"

namespace engine {
class Animator;
}

namespace game {

/// Plays named sounds for the events that a scene wires to it.
class SoundPlayer : public engine::Component {
public:
    // Authored.
    /// Where world sounds come from; its own object when empty.
    engine::Ref<engine::Transform> point;

    void PlayAnySound(std::string_view id) const;
    void PlayAnySoundWorld(std::string_view id) const;
};

/// Plays a sound as an animator state is entered: `state.OnEnter(PlaySoundEnter{"door"})`.
struct PlaySoundEnter {
    std::string soundId;

    void operator()(engine::Animator&) const;
};

}  // namespace game
