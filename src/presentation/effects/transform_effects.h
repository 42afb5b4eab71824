#pragma once

#include "presentation/effects/effects_container.h"
#include "prison/rooms/tween_vector_data.h"

// Effects that move, scale, punch or shake a transform.
namespace game {

/// Base of the effects that run one tween when played and another when reset.
class ToggleableTweenEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    TweenVectorData enabledData, disabledData;

    void PlayEffect() override { RunTween(enabledData); }
    void ResetEffect() override { RunTween(disabledData); }
    virtual void RunTween(const TweenVectorData& data) = 0;
};

class PositionSetEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Transform> target, enabledTransform, disabledTransform;

    void PlayEffect() override;
    void ResetEffect() override;
};

/// A local move. It lets a running one go on.
class PositionTweenEffect : public ToggleableTweenEffect {
public:
    void RunTween(const TweenVectorData& data) override;
};

class PositionFromTweenEffect : public PositionTweenEffect {
public:
    // Authored.
    engine::Vector3 from = engine::kZero;

    void RunTween(const TweenVectorData& data) override;
};

/// Hops to the data's `target` and turns as that is turned.
class TweenLocalMoveEffect : public ToggleableTweenEffect {
public:
    // Authored.
    bool setParent = true;  ///< Becomes a child of where it goes.

    void RunTween(const TweenVectorData& data) override { MoveToCurrent(data); }
    void MoveToCurrent(const TweenVectorData& data);
    /// Places it at once, as played (true) or as reset.
    void SetAnimated(bool state) override;
};

/// Sets its own scale to one or zero.
class ScaleEffect : public BaseAnimationEffect {
public:
    // Authored.
    bool revert = false;

    void PlayEffect() override;
    void ResetEffect() override;
};

class ScaleTweenEffect : public ToggleableTweenEffect {
public:
    // Authored.
    bool complete = true;  ///< Finishes the target's running tweens first.

    void RunTween(const TweenVectorData& data) override;
};

class ScaleFromTweenEffect : public ScaleTweenEffect {
public:
    // Authored.
    engine::Vector3 from = engine::kZero;

    void RunTween(const TweenVectorData& data) override;
};

class PunchEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    float punch = 0.05f;
    float duration = 0.5f;
    int vibrato = 1;
    float delay = 0;
    engine::Ease ease = engine::Ease::InOutSine;

    void PlayEffect() override;
    void ResetEffect() override;
};

/// Shakes its own position.
class ShakeEffect : public BaseAnimationEffect {
public:
    /// Authored. Its vector holds strength, vibrato and randomness.
    TweenVectorData enabledData;

    void PlayEffect() override;
    void ResetEffect() override;
};

}  // namespace game
