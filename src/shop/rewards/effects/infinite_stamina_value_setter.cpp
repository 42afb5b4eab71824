/*
 * Gives the player infinite stamina from a claim until the effect ends. The base class matches the
 * claim by id, keeps the flags and runs the minimum timer; this class adds the switch itself and
 * the start of a day as the ending condition.
 */
#include "shop/rewards/effects/infinite_stamina_value_setter.h"

#include "digging/mining/mine_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void InfiniteStaminaValueSetter::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    DayCycleManager::onDayChanged.Add(this, &InfiniteStaminaValueSetter::OnDayChanged);
}

void InfiniteStaminaValueSetter::OnDisable() {
    RewardItemEffectSetter::OnDisable();
    DayCycleManager::onDayChanged.Remove(this, &InfiniteStaminaValueSetter::OnDayChanged);
}

void InfiniteStaminaValueSetter::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    SetInfinite(true);
}

void InfiniteStaminaValueSetter::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    SetInfinite(false);
}

// A claim made by day lasts through the night that follows, until the day after.
void InfiniteStaminaValueSetter::OnDayChanged(bool isDay) {
    // Without the effectApplied check, a morning with no effect running would leave
    // conditionMatched up for the next claim.
    if (isDay && effectApplied) MatchCondition();
}

void InfiniteStaminaValueSetter::SetInfinite(bool state) {
    // With no brain or mine controller the stamina is left alone, though the base flags and events
    // still go their way.
    if (playerBrain && playerBrain->mineController) playerBrain->mineController->SetInfiniteStamina(state);
}

}  // namespace game
