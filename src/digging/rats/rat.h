#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "foundation/interaction/interaction_item.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class Animator;
}

namespace game {

class BasicInteractableItemHandler;
class Block;
class MeshRandomizerEffect;
class TimerElement;
struct RatSpawnData;

/// Jumps out of a broken block and runs off along a path.
class Rat : public engine::Component {
public:
    // Authored.
    /// The body, which is hidden until the rat shows itself.
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SplineFollower> splineController;
    engine::Ref<MeshRandomizerEffect> meshRandomizer;

    static const RatSpawnData& Data();

    void LoadTask(engine::Spline& spline, const Block& block, const RatSpawnData& data, float delay);
    /// Both put it on the nearest point of its path.
    void LoadPosition(const Block& block);
    void LoadPosition(engine::Vector3 position);

protected:
    virtual void Init();
    virtual void OnEndReach(const engine::SplineMoveEvent& event);

private:
    void OnCreate() override { Init(); }
    engine::Routine RunAfter(float delay, float speed);
};

struct RatStopStation {
    float waitDuration = 0;
    bool danceEnabled = false;
    engine::Ref<engine::SplinePoint> segment;
};

/// Whoever carries it disturbs a runner rat.
class RatInteractionItem : public InteractionItem {};

/// Lives on a route through the prison. It rests and dances at its stops, but only by day and with nobody near.
class RunnerRat : public Rat {
public:
    static constexpr int IsResting = engine::HashName("IsResting");

    // Authored.
    engine::ClipPtr danceClip;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TimerElement> restTimer;
    engine::Ref<BasicInteractableItemHandler> interactableItemHandler;
    std::vector<RatStopStation> stopStations;
    EffectsContainer dancingEffects;
    EffectsContainer walkingEffects;

    void WaitAt(const engine::SplineMoveEvent& event);
    void TryWaitForAWhile(float duration, bool danceEnabled);
    void LoadAnimation(bool danceEnabled);
    void LoadSpeedTasks();
    bool IsRunningForced() const;
    void SetDancing(bool state) { dancingEffects.SetActivity(state); }

private:
    void Init() override;
    void OnEndReach(const engine::SplineMoveEvent&) override {}
    void OnDestroy() override;
    void OnDayChanged(bool isDay);
    void OnCompanyChanged();
};

}  // namespace game
