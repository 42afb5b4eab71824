#pragma once

#include <string>

#include "engine/world/routine.h"
#include "foundation/states/game_state_invoker.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"
#include "shop/rewards/reward_refs.h"

namespace game {

/// A reward, shown in the world or on the HUD, whose reward is carried out by the effect setters of its id. Its state
/// flag goes up as it is claimed and stays up while the effect works.
template <class Item>
class EffectSetterReward : public Item {
protected:
    engine::Routine EarnRewardRoutine() override {
        if (this->baseRefs->stateInvoker) this->baseRefs->stateInvoker->SetActiveState(true, 0);
        this->ExecuteClaimTasks();
        co_await engine::NextFrame();
    }

    void Subscribe() override {
        Item::Subscribe();
        if (_effectSubscribed) return;
        _effectSubscribed = true;
        RewardItemEffectSetter::OnEffectChanged.Add(this, &EffectSetterReward::OnEffectChanged);
    }

    void UnSubscribe() override {
        Item::UnSubscribe();
        if (!_effectSubscribed) return;
        _effectSubscribed = false;
        RewardItemEffectSetter::OnEffectChanged.Remove(this, &EffectSetterReward::OnEffectChanged);
    }

    void OnEffectChanged(const std::string& id, bool state) {
        if (state || id != this->Id() || !this->baseRefs->stateInvoker) return;
        this->baseRefs->stateInvoker->SetActiveState(false);
    }

private:
    bool _effectSubscribed = false;
};

}  // namespace game
