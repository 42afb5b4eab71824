#pragma once

#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/world/component.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace game {

class TimerElement;

/// A prop of a work station that follows the work: it starts and stops with it and keeps its pace.
class WorkItemProperty : public engine::Component {
public:
    virtual void SetWorking(bool state) = 0;
    virtual void SetWorkSpeed(float speed) = 0;
};

/// Runs the props' animators with the work: "IsWorking" and "WorkSpeed" follow it, "Anim" fires on request.
class WorkItemAnimator : public WorkItemProperty {
public:
    static constexpr engine::AnimationId IsWorkingId{"IsWorking"};
    static constexpr engine::AnimationId WorkSpeedId{"WorkSpeed"};
    static constexpr engine::AnimationId WorkIndexId{"WorkIndex"};
    static constexpr engine::AnimationId AnimId{"Anim"};

    // Authored.
    std::vector<engine::Ref<engine::Animator>> animators;

    void SetWorking(bool state) override;
    void SetWorkSpeed(float speed) override;
    void TriggerAnim();
};

/// A sparring partner: while the work goes on it fires "Anim" after random pauses.
class FighterWorkHandler : public WorkItemAnimator {
public:
    // Authored.
    engine::Ref<TimerElement> timer;
    /// Seconds between two moves, both ends included.
    engine::Vector2 actionDuration{1, 1.7f};

    /// Stopping ends the pause without a last move.
    void SetWorking(bool state) override;
    void SetWorkSpeed(float) override {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTimerFinished();
    void StartTimer();
};

/// A prop that works whenever the player does, at the player's own speed, whichever station he is on.
class PlayerWorkListener : public WorkItemAnimator {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIsWorkingSet(bool);
    void OnWorkSpeedSet(float);
    void Apply();
};

/// Scrolls a material's texture while working, by a fixed step every frame: a belt, a rope, water.
class TextureOffsetSetter : public WorkItemProperty {
public:
    // Authored.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    /// Per frame.
    engine::Vector2 speed = engine::Vector2(0);
    /// The material slot.
    int index = 0;
    /// Follows the work speed.
    float multiplier = 1;
    float multiplier2 = 1;

    void SetWorking(bool state) override;
    void SetWorkSpeed(float value) override { multiplier = value; }
    void SetWorkSpeed(engine::Vector2 value) { speed = value; }

    /// The step of one frame, with each part wrapped into 0..1.
    static engine::Vector2 Advance(engine::Vector2 offset, engine::Vector2 step);

private:
    void OnFrame() override;

    engine::Vector2 _currentSpeed = engine::Vector2(0);
};

}  // namespace game
