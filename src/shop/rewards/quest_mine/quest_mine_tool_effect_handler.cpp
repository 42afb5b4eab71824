/*
 * Swaps the damage of the player's quarry hits for the reward's value while the effect is applied.
 * ApplyEffect loads the damage, keeps the hit effects on and plays the tool's effect; ClearEffect
 * reverses all three. A completed mine quest leads to the inherited MatchCondition.
 */
#include "shop/rewards/quest_mine/quest_mine_tool_effect_handler.h"

#include "presentation/effects/activity_effect.h"
#include "quests/core/quest_item.h"
#include "quests/quest_mine/resource_hit_controller.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

int QuestMineToolEffectHandler::RewardDamage(float value, int defaultDamage) {
    // The cast drops the fraction: 2.9 gives 2, while 0.9 gives 0 and so falls back to
    // defaultDamage.
    const int damage = static_cast<int>(value);
    return damage < 1 ? defaultDamage : damage;
}

void QuestMineToolEffectHandler::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    QuestItem::onQuestCompleted.Add(this, &QuestMineToolEffectHandler::OnQuestCompleted);
}

void QuestMineToolEffectHandler::OnDisable() {
    RewardItemEffectSetter::OnDisable();
    QuestItem::onQuestCompleted.Remove(this, &QuestMineToolEffectHandler::OnQuestCompleted);
}

void QuestMineToolEffectHandler::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    // The hit controller and the tool are each optional; one works without the other.
    if (resourceHitController) {
        resourceHitController->LoadDamage(RewardDamage(item.ItemValue(), resourceHitController->setting.damage));
        resourceHitController->ShowHitEffectsAlways(true);
    }
    if (rewardItems) rewardItems->PlayEffect();
}

void QuestMineToolEffectHandler::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    if (resourceHitController) {
        resourceHitController->LoadDefaultDamage();
        resourceHitController->ShowHitEffectsAlways(false);
    }
    if (rewardItems) rewardItems->ResetEffect();
}

void QuestMineToolEffectHandler::OnQuestCompleted(QuestData quest) {
    // Quests of other types leave the effect as it is.
    if (quest.questType == QuestType::Mine) MatchCondition();
}

}  // namespace game
