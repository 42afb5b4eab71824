/*
 * Runs the effect of a claimed reward from start to end. A claim with the matching id raises the
 * flags and starts a minimum timer; the timer's end and the subclass's condition may then come in
 * either order. FinishTimer and MatchCondition each note their half and ask ConditionMatched
 * whether to clear.
 */
#include "shop/rewards/effects/reward_item_effect_setter.h"

#include "foundation/ids/id_holder.h"
#include "foundation/timers/timer_element.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

const std::string& RewardItemEffectSetter::Id() const {
    // Static, so the returned reference stays valid when there is no holder.
    static const std::string kNone;
    return idHolder ? idHolder->ID() : kNone;
}

void RewardItemEffectSetter::OnEnable() {
    BaseRewardItem::OnActionTriggered.Add(this, &RewardItemEffectSetter::OnActionTriggered);
    if (timerElement) timerElement->onTimerFinished.Add(this, &RewardItemEffectSetter::OnTimerFinished);
}

void RewardItemEffectSetter::OnDisable() {
    BaseRewardItem::OnActionTriggered.Remove(this, &RewardItemEffectSetter::OnActionTriggered);
    if (timerElement) timerElement->onTimerFinished.Remove(this, &RewardItemEffectSetter::OnTimerFinished);
}

void RewardItemEffectSetter::OnActionTriggered(RewardItemAction action, BaseRewardItem& item) {
    // Without the holder check, an item with an empty id would match a setter that has none.
    if (action != RewardItemAction::Claimed || !idHolder || item.Id() != Id()) return;
    ApplyEffect(item);
}

// Each claim waits its own minimum time: a flag left from an earlier claim would let the new one end at once.
void RewardItemEffectSetter::ApplyEffect(BaseRewardItem& item) {
    isTimerFinished = false;
    MarkApplied();
    StartTimer(item);
}

void RewardItemEffectSetter::MarkApplied() {
    effectApplied = true;
    OnEffectChanged.Raise(Id(), true);
}

void RewardItemEffectSetter::StartTimer(BaseRewardItem& item) {
    if (!timerElement) {
        // With no timer there is no minimum time to wait, so only the condition is left.
        isTimerFinished = true;
        return;
    }
    timerElement->StartTimer(item.RewardData().minimumWorkDuration);
}

void RewardItemEffectSetter::FinishTimer() {
    isTimerFinished = true;
    if (ConditionMatched()) ClearEffect();
}

void RewardItemEffectSetter::ClearEffect() {
    // Lowered here because ApplyEffect does not do it: left up, it would count as met for the next
    // claim.
    conditionMatched = false;
    effectApplied = false;
    OnEffectChanged.Raise(Id(), false);
    if (timerElement) timerElement->FinishTimer(false);
}

void RewardItemEffectSetter::MatchCondition() {
    conditionMatched = true;
    if (ConditionMatched()) ClearEffect();
}

}  // namespace game
