#pragma once

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace game {

/// Turns a part of a reward into its pose each time it is switched on: from `quaternion`, after a moment, to `to`.
class RewardRotationSetter : public engine::Component {
public:
    /// The pause before it turns.
    static constexpr float kDelay = 0.6f;

    // Authored.
    /// Kept for the authored data; the turn is linear.
    engine::Ease ease = engine::Ease::Linear;
    float duration = 0.6f;
    /// Euler degrees; a turn beyond 360 degrees spins that far.
    engine::Vector3 to = engine::kZero;
    /// The starting local turn.
    engine::Quaternion quaternion = engine::kIdentity;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Tween _turn;
};

}  // namespace game
