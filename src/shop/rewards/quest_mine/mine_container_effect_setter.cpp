/*
 * Ties a reward's effect to one rock: applying it resets the rock and turns the glow on, and the
 * rock's onDestroyed then runs MatchCondition. The rock is listened to only while the setter is
 * enabled.
 */
#include "shop/rewards/quest_mine/mine_container_effect_setter.h"

#include "quests/quest_mine/resource_container.h"

namespace game {

void MineContainerEffectSetter::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    // The flag keeps the subscription single over repeated calls and lets OnDisable undo only what
    // was done.
    if (!resourceContainer || _listening) return;
    _listening = true;
    resourceContainer->onDestroyed.Add(this, &MineContainerEffectSetter::OnRockDestroyed);
}

void MineContainerEffectSetter::OnDisable() {
    RewardItemEffectSetter::OnDisable();
    if (!_listening) return;
    _listening = false;
    if (resourceContainer) resourceContainer->onDestroyed.Remove(this, &MineContainerEffectSetter::OnRockDestroyed);
}

// It has no minimum time: it works from the claim until the rock breaks.
void MineContainerEffectSetter::ApplyEffect(BaseRewardItem&) {
    MarkApplied();
    effects.SetActivity(true);
    if (resourceContainer) resourceContainer->InstantReset();
}

void MineContainerEffectSetter::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    effects.SetActivity(false);
}

void MineContainerEffectSetter::OnRockDestroyed() {
    MatchCondition();
    // effectApplied is read after MatchCondition, so the glow follows its outcome.
    effects.SetActivity(effectApplied);
}

}  // namespace game
