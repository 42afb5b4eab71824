#pragma once

#include "presentation/effects/effects_container.h"

namespace engine {
class Ragdoll;
}

namespace game {

/// Makes a fighter wobble while it is on, and can let the fighter fall and get up again.
class RagdollEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Ragdoll> ragdollAnimator;

    void PlayEffect() override;
    void ResetEffect() override;
    /// Lets the character fall.
    void PlayDestroyEffect();
    /// Blends back into the animation, and then resets.
    void Recover(float duration);

    void SetSolver(int value);
    void SetMusclesPower(float value);
};

}  // namespace game
