/*
 * Moves a prop between rest and work. Earn activates it, starts the minimum-time timer and fits it
 * to showParent; Lose ends the timer and fits it back to the parent that LoadParent stored.
 */
#include "shop/rewards/props/reward_prop.h"

#include "engine/world/transform.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/timers/timer_element.h"
#include "shop/rewards/rewarded_data.h"

namespace game {

void RewardProp::OnEnable() {
    if (timer) timer->onTimerFinished.Add(this, &RewardProp::OnTimerFinished);
}

void RewardProp::OnDisable() {
    if (timer) timer->onTimerFinished.Remove(this, &RewardProp::OnTimerFinished);
}

void RewardProp::OnTimerFinished() { timerFinished = true; }

// Nothing else clears the flag for a prop that comes to rest by itself, so a later claim would skip its minimum time.
void RewardProp::Earn(const RemoteRewardData& data) {
    SetActivity(true, true);
    taskProcessing = true;
    timerFinished = false;
    if (timer) {
        timer->StartTimer(static_cast<float>(data.minimumWorkDuration));
    } else {
        // With no timer the minimum time counts as already over.
        timerFinished = true;
    }
    FitToParent(true);
}

void RewardProp::Lose() {
    if (timer) timer->FinishTimer(false);
    // Cleared after FinishTimer, so the flag ends up false even if finishing raises
    // onTimerFinished.
    timerFinished = false;
    taskProcessing = false;
    FitToParent(false);
}

void RewardProp::LoadParent() { _hideParent = GetTransform().Parent(); }

void RewardProp::FitToParent(bool earned) {
    engine::Ref<engine::Transform> parent = earned ? showParent : _hideParent;
    // A missing parent leaves the placement alone, while the scale and the activity pack still
    // change.
    if (parent) TransformExtensions::FitTo(GetTransform(), *parent);
    GetTransform().SetLocalScale(engine::Vector3(earned ? 1.0f : hideScale));
    activityPack.SetEnabled(earned);
}

}  // namespace game
