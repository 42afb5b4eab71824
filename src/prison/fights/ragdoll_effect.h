#pragma once

#include "presentation/effects/effects_container.h"

namespace engine {
class Ragdoll;
}

namespace game {

class CharacterFightEffectListener;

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

/// Knocks a character down outside a fight.
class RagdollEffectQuest : public RagdollEffect {
public:
    // Authored.
    bool canRecover = true;

    void PlayEffect() override;
};

class RagdollSetter {
public:
    /// Fells a fighter, who starts to get up after `delay`. One without a ragdoll stays as he is.
    static void PlayEffect(const CharacterFightEffectListener& characterFightEffectListener, float delay,
                           float duration, engine::Component& host);
};

}  // namespace game
