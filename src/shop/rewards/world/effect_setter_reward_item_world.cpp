/*
 * Ties a state flag to the working time of a reward's effect: the claim routine raises it before
 * running the claim tasks, and the effect setters' static change event lowers it.
 */
#include "shop/rewards/world/effect_setter_reward_item_world.h"

#include "foundation/states/game_state_invoker.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

engine::Routine EffectSetterRewardItemWorld::EarnRewardRoutine() {
    if (baseRefs->stateInvoker) baseRefs->stateInvoker->SetActiveState(true, 0);
    ExecuteClaimTasks();
    co_await engine::NextFrame();
}

void EffectSetterRewardItemWorld::Subscribe() {
    RewardItemWorld::Subscribe();
    if (_effectSubscribed) return;
    _effectSubscribed = true;
    RewardItemEffectSetter::OnEffectChanged.Add(this, &EffectSetterRewardItemWorld::OnEffectChanged);
}

void EffectSetterRewardItemWorld::UnSubscribe() {
    RewardItemWorld::UnSubscribe();
    if (!_effectSubscribed) return;
    _effectSubscribed = false;
    RewardItemEffectSetter::OnEffectChanged.Remove(this, &EffectSetterRewardItemWorld::OnEffectChanged);
}

void EffectSetterRewardItemWorld::OnEffectChanged(const std::string& id, bool state) {
    // The event carries changes for other ids too. Only a change to false for this reward's own id
    // lowers the flag.
    if (state || id != Id() || !baseRefs->stateInvoker) return;
    baseRefs->stateInvoker->SetActiveState(false);
}

}  // namespace game
