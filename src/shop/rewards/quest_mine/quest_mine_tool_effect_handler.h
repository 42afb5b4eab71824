#pragma once

#include "quests/core/quest_data.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

class ActivityEffect;
class ResourceHitController;

/// The player's hits in the quarry deal the reward's value as damage, with the big tool shown, until a quarry quest
/// is done.
class QuestMineToolEffectHandler : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<ResourceHitController> resourceHitController;
    /// The reward tool in the player's hands.
    engine::Ref<ActivityEffect> rewardItems;

    /// The damage of a hit while the tool is held: a value that truncates below one would break no rock, so the
    /// usual damage stays then.
    static int RewardDamage(float value, int defaultDamage);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;

private:
    void OnQuestCompleted(QuestData quest);
};

}  // namespace game
