#pragma once

#include "shop/rewards/props/reward_prop.h"
#include "shop/rewards/world/reward_item_world.h"

namespace engine {
class PaintSphere;
class ParticleSystem;
}  // namespace engine

namespace game {

struct DysonData;
struct QuestData;
class NavmeshMovementController;
class SlotController;

/// The places that the cleaning robot tours in a room. One per room that has a robot.
class DysonRobotPointController : public engine::Component {
public:
    inline static engine::Event<DysonRobotPointController&> OnInitialized;

    // Authored.
    engine::Ref<SlotController> slotController;

private:
    void OnStart() override { OnInitialized.Raise(*this); }
};

/// The cleaning robot: once claimed it drives from point to point of the room, its brush cleaning the floor, until
/// the next mop quest is done. Then it shrinks away.
class DysonRobotBrain : public RewardProp {
public:
    // Authored.
    engine::Ref<NavmeshMovementController> movement;
    engine::Ref<engine::PaintSphere> paintSphere;
    /// Its body.
    engine::Ref<engine::Transform> model;
    /// Plays as it leaves.
    engine::Ref<engine::ParticleSystem> particle;
    engine::Event<> onTaskFinished;

    void Init() override;
    void LoadData(const DysonData& data);
    void ResetItems() override {}
    void SetActivity(bool state, bool animated) override;
    /// Heads for the nearest point not yet visited.
    void GetPoint();
    /// Breaks off its leaving, body whole again.
    void StopTask();
    engine::Ref<DysonRobotPointController> Controller() const { return _controller; }

protected:
    void OnDestroy() override;

private:
    void OnControllerInitialized(DysonRobotPointController& controller) { _controller = controller; }
    void OnQuestCompleted(const QuestData& quest);
    engine::Routine FinishTaskWithAnimation();

    engine::Ref<DysonRobotPointController> _controller;
    bool _listening = false;
    bool _finishing = false;
};

/// The reward of a cleaning robot for the mop floor.
class DysonRewardWorld : public RewardItemWorld {
public:
    // Authored.
    engine::Ref<DysonRobotBrain> dysonRobotBrain;

protected:
    void OnInitSuccess() override;
    void UnSubscribe() override;
    engine::Routine EarnRewardRoutine() override;
    void OnSceneWillChange(SceneType sceneType) override;

private:
    void OnTaskFinished();

    bool _robotSubscribed = false;
};

}  // namespace game
