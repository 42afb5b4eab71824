/*
 * Passes a claimed reward on to the player's fighter. The shared ApplyEffect first lets the base
 * start the effect, then sets the damage from the item's value and the slap speed from the
 * authored modifier; the two kinds call it and add their own visuals. Between enable and disable,
 * a reset of the arena ends a running effect.
 */
#include "shop/rewards/effects/slap_fighter_value_setter.h"

#include "engine/world/scene_object.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_fighter_container.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

void SlapFighterValueSetter::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    SlapContainerInitializer::OnResetCalled.Add(this, &SlapFighterValueSetter::OnResetCalled);
}

void SlapFighterValueSetter::OnDisable() {
    RewardItemEffectSetter::OnDisable();
    SlapContainerInitializer::OnResetCalled.Remove(this, &SlapFighterValueSetter::OnResetCalled);
}

void SlapFighterValueSetter::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    // The base has already started the effect here, so without a container only the fighter stays
    // unchanged.
    if (!fighterContainer) return;
    fighterContainer->ApplyDamageModifier(item.ItemValue());
    fighterContainer->ApplySlapSpeed(slapSpeedModifier);
}

// The rebuilt arena brings a fighter without the boost, so the effect ends whatever its timer says.
void SlapFighterValueSetter::OnResetCalled() {
    if (effectApplied) ClearEffect();
}

void HandSizeEffectSetter::ApplyEffect(BaseRewardItem& item) {
    SlapFighterValueSetter::ApplyEffect(item);
    if (go) go->SetActive(true);
}

void SlapSpeedValueSetter::ApplyEffect(BaseRewardItem& item) {
    SlapFighterValueSetter::ApplyEffect(item);
    activityEffect.SetActivity(true);
}

}  // namespace game
