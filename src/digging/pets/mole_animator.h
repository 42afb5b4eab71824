#pragma once

#include "engine/animation/animator.h"
#include "engine/math/curve.h"
#include "presentation/effects/effects_container.h"

namespace game {

/// The mole's animation front. It sits on the animator's object, where the clips' events arrive.
class MoleAnimator : public engine::Component {
public:
    engine::Event<> onEnterGround;
    engine::Event<> onGroundExitComplete;

    // Authored.
    engine::Ref<engine::Animator> animator;
    engine::ClipPtr idle;
    EffectsContainer digUpEffects;

    void SetMining(bool state) { animator->SetBool(kMine, state); }
    void SetMineSpeed(float speed) { animator->SetFloat(kMineSpeed, speed); }
    void SetMagnitude(float magnitude) { animator->SetFloat(kMagnitude, magnitude); }
    void SetCaught(bool state) { animator->SetBool(kCaught, state); }
    void SetWarp(bool state) { animator->SetBool(kWarp, state); }
    void SetIdle(float duration) { animator->CrossFade(idle->Name(), duration); }

    // Clip events.
    void OnEnterGround() { onEnterGround.Raise(); }
    void OnGroundExit() { digUpEffects.SetActivity(true); }
    void OnGroundExitComplete() { onGroundExitComplete.Raise(); }
    /// The hit timer deals the damage, so a clip's hit needs no answer.
    void OnHit() {}

private:
    static constexpr int kMine = engine::HashName("Mine");
    static constexpr int kMineSpeed = engine::HashName("MineSpeed");
    static constexpr int kMagnitude = engine::HashName("Magnitude");
    static constexpr int kCaught = engine::HashName("Caught");
    static constexpr int kWarp = engine::HashName("Warp");

    bool OnMessage(std::string_view name, const std::string& argument) override;
};

/// Measures how fast its object moves, from 0 to 1.
class MovementAnalyzer : public engine::Component {
public:
    engine::Event<float> onMagnitudeChanged;

    // Authored.
    float interval = 0.5f;
    float multiplier = 3;
    float smoothness = 2;
    /// Over the distance moved in one interval.
    engine::Curve movementCurve = engine::Curve::Linear({{0, 0}, {1, 1}});

    float currentMagnitude = 0;
    float smoothMagnitude = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vector3 _lastPosition = engine::kZero;
    float _timer = 0;
};

}  // namespace game
