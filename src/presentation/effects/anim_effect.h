#pragma once

#include "presentation/effects/effects_container.h"

namespace engine {
class Animator;
}

namespace game {

/// Drives an animator's "Anim" parameter, and its "AnimSpeed" if asked to.
class AnimEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Animator> animator;
    bool setSpeed = false;
    float animSpeed = 1;
    bool setBool = false;  ///< Otherwise "Anim" is a trigger.

    void PlayEffect() override;
    void ResetEffect() override;

private:
    void ApplySpeed();
};

}  // namespace game
