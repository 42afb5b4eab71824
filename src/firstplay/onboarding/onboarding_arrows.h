#pragma once

#include "firstplay/onboarding/onboarding_item.h"

namespace engine {
class Animator;
class Image;
class Renderer;
}  // namespace engine

namespace game {

/// An arrow, drawn as a mesh or on a canvas. It keeps its target while it is hidden.
class OnboardingArrow : public OnboardingItem {
public:
    // Authored.
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Image> image;
    /// Hides the arrow while it is no further than `distance` from its target.
    bool hideRendererWhenClosed = false;
    float distance = 2;
    float offsetY = 0.5f;

    void Finish() override { SetActivity(false); }

protected:
    void OnFrame() override { CheckRendererVisibility(); }
    void CheckRendererVisibility();
};

/// Stands over the player and turns to its target.
class OnboardingFollowerArrow : public OnboardingArrow {
public:
    void Init(LevelReferences& levelReferences) override;
    void StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3, float) override {
        ShowTarget(showTarget);
    }
    void ShowTarget(engine::Ref<engine::Transform> showTarget);

protected:
    explicit OnboardingFollowerArrow(engine::Vector3 up) : _up(up) {}

private:
    void OnAfterFrame() override;

    engine::Vector3 _up;
    engine::Ref<engine::Transform> _playerTransform;
};

/// Faces the mining camera.
class OnboardingPlayerArrow : public OnboardingFollowerArrow {
public:
    OnboardingPlayerArrow() : OnboardingFollowerArrow(engine::kForward) {}
};

/// Lies level with the ground.
class OnBoardingWorldArrow : public OnboardingFollowerArrow {
public:
    OnBoardingWorldArrow() : OnboardingFollowerArrow(engine::kUp) {}
};

/// Hangs over its target.
class OnboardingShowArrow : public OnboardingArrow {
public:
    // Authored.
    engine::Ref<engine::Animator> animator;
    float animationSpeed = 1;

    void StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3 forward, float distanceY) override;
    void SetAnimationSpeed();

private:
    void OnFrame() override { Tick(); }
    void Tick();
};

}  // namespace game
