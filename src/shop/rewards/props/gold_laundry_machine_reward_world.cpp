/*
 * Parks the machine at the level's gold-machine point when the reward is claimed, raises the
 * reward's state flag and sets the prop to work. When the prop's onTaskFinished fires, the reward
 * raises the static OnMachineRested with its own id. GoldMachineEffectSetter listens to that event
 * while it is enabled, and the id is what ties a machine to its setter.
 */
#include "shop/rewards/props/gold_laundry_machine_reward_world.h"

#include "engine/world/transform.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_invoker.h"
#include "shop/rewards/props/converter_prop.h"
#include "shop/rewards/reward_refs.h"

namespace game {

void GoldLaundryMachineRewardWorld::OnInitSuccess() {
    EffectSetterRewardItemWorld::OnInitSuccess();
    prop->Init();
    // A repeated call initialises the prop again, but the listener is added on the first call
    // only.
    if (_propSubscribed) return;
    _propSubscribed = true;
    prop->onTaskFinished.Add(this, &GoldLaundryMachineRewardWorld::OnTaskFinished);
}

void GoldLaundryMachineRewardWorld::OnDestroy() {
    if (prop) prop->onTaskFinished.Remove(this, &GoldLaundryMachineRewardWorld::OnTaskFinished);
    EffectSetterRewardItemWorld::OnDestroy();
}

void GoldLaundryMachineRewardWorld::OnTaskFinished() { OnMachineRested.Raise(Id()); }

void GoldLaundryMachineRewardWorld::SetShow(bool state, bool animated) {
    EffectSetterRewardItemWorld::SetShow(state, animated);
    if (!state) return;
    prop->GetRewardPoint(Point());
    prop->SetPanelActivity(true, true);
    // With false the prop rests at its hideScale with its activity pack off; RewardProp::Earn
    // makes the same call with true.
    prop->FitToParent(false);
}

// The machine is the level's: it does not go along to the next one. Its flag comes down with it, or the offer would
// never come back.
void GoldLaundryMachineRewardWorld::OnSceneWillChange(SceneType sceneType) {
    EffectSetterRewardItemWorld::OnSceneWillChange(sceneType);
    prop->SetActivity(false, false);
    prop->FitToParent(false);
    if (baseRefs->stateInvoker) baseRefs->stateInvoker->SetActiveState(false);
}

engine::Routine GoldLaundryMachineRewardWorld::EarnRewardRoutine() {
    // Without a level instance or a point the machine stays where it is, and the claim still goes
    // through.
    if (LevelReferences::HasInstance() && LevelReferences::Instance()->goldMachinePoint) {
        const engine::Transform& point = *LevelReferences::Instance()->goldMachinePoint;
        GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
    }
    if (baseRefs->stateInvoker) baseRefs->stateInvoker->SetActiveState(true, 0);
    ExecuteClaimTasks();
    prop->Earn(RewardData());
    co_await engine::NextFrame();
}

void GoldMachineEffectSetter::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    GoldLaundryMachineRewardWorld::OnMachineRested.Add(this, &GoldMachineEffectSetter::OnMachineRested);
}

void GoldMachineEffectSetter::OnDisable() {
    RewardItemEffectSetter::OnDisable();
    GoldLaundryMachineRewardWorld::OnMachineRested.Remove(this, &GoldMachineEffectSetter::OnMachineRested);
}

// The machine keeps its own minimum time.
void GoldMachineEffectSetter::ApplyEffect(BaseRewardItem&) {
    isTimerFinished = true;
    MarkApplied();
}

void GoldMachineEffectSetter::OnMachineRested(const std::string& id) {
    // The event is static, so it can bring the ids of other machines; those are ignored, as is a
    // rest while no effect is applied.
    if (id == Id() && effectApplied) MatchCondition();
}

}  // namespace game
