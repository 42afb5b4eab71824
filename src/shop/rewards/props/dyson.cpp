/*
 * Drives a cleaning robot given as a reward, and the reward item that hands it over. While active,
 * the robot moves from slot to slot, each arrival ordering the next move, until a mop quest is
 * completed. It then shrinks away, goes back to rest and raises onTaskFinished, on which the
 * reward item switches its state invoker off. A scene change takes a shorter way: it cuts the
 * routine off and does the same clean-up directly.
 */
#include "shop/rewards/props/dyson.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/painting.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/world/transform.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/utilities/slot_controller.h"
#include "quests/core/quest_item.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/rewarded_data.h"

namespace game {
namespace {

constexpr float kTurnDuration = 0.45f;
constexpr float kShrinkDuration = 0.7f;
constexpr float kLeaveDuration = 1.5f;

}  // namespace

void DysonRobotBrain::Init() {
    LoadData(RemoteManager::Config().dysonData);
    LoadParent();
    if (!_listening) {
        _listening = true;
        DysonRobotPointController::OnInitialized.Add(this, &DysonRobotBrain::OnControllerInitialized);
        QuestItem::onQuestCompleted.Add(this, &DysonRobotBrain::OnQuestCompleted);
    }
    SetActivity(false, false);
}

void DysonRobotBrain::OnDestroy() {
    DysonRobotPointController::OnInitialized.Remove(this, &DysonRobotBrain::OnControllerInitialized);
    QuestItem::onQuestCompleted.Remove(this, &DysonRobotBrain::OnQuestCompleted);
}

void DysonRobotBrain::LoadData(const DysonData& data) {
    if (paintSphere) paintSphere->radius = data.cleanRadius;
    movement->SetSpeed(data.speed);
    movement->Agent()->angularSpeed = data.angularSpeed;
    movement->Agent()->acceleration = data.acceleration;
}

void DysonRobotBrain::SetActivity(bool state, bool animated) {
    isActive = state;
    // The agent is switched on before GetPoint gives it a move.
    movement->SetAgentState(state);
    if (paintSphere) paintSphere->GetObject().SetActive(state);
    if (state) GetPoint();
    if (!model) return;
    const engine::Vector3 turn{0, state ? 180.0f : 0.0f, 0};
    // An earlier turn still under way would otherwise go on writing the rotation against the new
    // one.
    engine::tween::KillOf(*model);
    if (animated) {
        engine::tween::LocalRotate(*model, turn, kTurnDuration);
    } else {
        model->SetLocalRotation(engine::Euler(turn));
    }
}

void DysonRobotBrain::GetPoint() {
    if (!_controller || !_controller->slotController) return;
    const engine::Ref<BaseSlot> slot = _controller->slotController->GetClosestSlot(GetTransform().Position());
    if (!slot) return;
    movement->ClearAllMovements();
    movement->MoveTo({.position = slot->GetTransform().Position(), .onReached = [this] {
                          // The check ends the chain: an arrival after the robot was stopped, or
                          // while it is leaving, orders no further move.
                          if (isActive && !_finishing) GetPoint();
                      }});
}

// The minimum working time does not end the robot: only a mop quest does.
void DysonRobotBrain::OnQuestCompleted(const QuestData& quest) {
    // The robot stays active during its leaving animation, so _finishing is what keeps a second
    // mop quest from starting the routine again.
    if (!isActive || _finishing || quest.questType != QuestType::Mop) return;
    StartRoutine(FinishTaskWithAnimation());
}

engine::Routine DysonRobotBrain::FinishTaskWithAnimation() {
    _finishing = true;
    movement->ClearAllMovements();
    if (particle) particle->Play();
    if (model) engine::tween::Scale(*model, 0.0f, kShrinkDuration).Ease(engine::Ease::OutBack);
    // The wait of 1.5 seconds outlasts the shrink of 0.7, so the full scale set below isn't
    // overwritten by the tween.
    co_await engine::Seconds(kLeaveDuration);
    if (particle) particle->Stop();
    if (model) model->SetLocalScale(engine::Vector3(1.0f));
    _finishing = false;
    SetActivity(false, true);
    Lose();
    onTaskFinished.Raise();
}

void DysonRobotBrain::StopTask() {
    // A stopped routine never reaches the lines after its wait, so the flag, the particles and the
    // scale are put right here. A _finishing left up would make the robot ignore later mop quests.
    StopAllRoutines();
    _finishing = false;
    if (particle) particle->Stop();
    if (model) {
        // The shrink has to be killed before the scale is restored, or it would carry on towards
        // 0.
        engine::tween::KillOf(*model);
        model->SetLocalScale(engine::Vector3(1.0f));
    }
}

void DysonRewardWorld::OnInitSuccess() {
    RewardItemWorld::OnInitSuccess();
    dysonRobotBrain->Init();
    // UnSubscribe lowers the flag again, so a later init can subscribe anew without ever adding
    // the handler twice.
    if (_robotSubscribed) return;
    _robotSubscribed = true;
    dysonRobotBrain->onTaskFinished.Add(this, &DysonRewardWorld::OnTaskFinished);
}

void DysonRewardWorld::UnSubscribe() {
    RewardItemWorld::UnSubscribe();
    if (!_robotSubscribed || !dysonRobotBrain) return;
    _robotSubscribed = false;
    dysonRobotBrain->onTaskFinished.Remove(this, &DysonRewardWorld::OnTaskFinished);
}

void DysonRewardWorld::OnTaskFinished() {
    if (baseRefs->stateInvoker) baseRefs->stateInvoker->SetActiveState(false);
}

engine::Routine DysonRewardWorld::EarnRewardRoutine() {
    dysonRobotBrain->Earn(RewardData());
    if (baseRefs->stateInvoker) baseRefs->stateInvoker->SetActiveState(true, 0);
    // The claim is completed at once and doesn't wait for the robot, which works on until its
    // quest is done.
    ExecuteClaimTasks();
    co_await engine::NextFrame();
}

void DysonRewardWorld::OnSceneWillChange(SceneType sceneType) {
    RewardItemWorld::OnSceneWillChange(sceneType);
    // Stopping comes first, so that the leaving routine can't resume later and raise
    // onTaskFinished. Since that event isn't raised on this path, the state invoker is switched
    // off by hand below.
    dysonRobotBrain->StopTask();
    dysonRobotBrain->SetActivity(false, false);
    dysonRobotBrain->Lose();
    if (baseRefs->stateInvoker) baseRefs->stateInvoker->SetActiveState(false);
}

}  // namespace game
