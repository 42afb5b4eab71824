#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ToggleablePanel;
class TweenAnimationPlayer;

/// Keeps a part of a reward swaying and bobbing while it is on show.
class ShowItemEffectHelper : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> targetTransform;
    /// Euler degrees.
    engine::Vector3 startFrom = engine::kZero, rotateTo = engine::kZero;
    /// A local offset.
    engine::Vector3 moveAmount = engine::kZero;
    float moveDuration = 1.5f;
    float rotateDuration = 2.2f;

    void PlayIdleAnimation();
};

/// What plays as a world reward pops up.
struct RewardEffectHelper {
    std::vector<engine::Ref<TweenAnimationPlayer>> tweenAnimations;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<ShowItemEffectHelper>> showItemEffectHelpers;
    /// Each comes back after its own delay.
    std::vector<engine::Ref<ToggleablePanel>> panels;

    void PlayAnims();
};

}  // namespace game
