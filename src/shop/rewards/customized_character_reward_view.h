#pragma once

#include <string>

#include "shop/rewards/customized_reward.h"

namespace game {

class CharacterUpgradeView;

/// A choice that gives a level of a character upgrade: bought through the view's own button, or free for an ad.
class CustomizedCharacterRewardView : public CustomizedReward {
public:
    // Authored.
    engine::Ref<CharacterUpgradeView> view;
    /// Off once the choice is taken.
    ToggleStarterPack activityPack;

    /// While the upgrade has a level left.
    bool CanBuy() override;
    void EarnReward(const std::string& cost) override;
    std::string Id() const override;
    std::string AnalyticsId(int offset) override;
    /// Every level of the upgrade costs this.
    void ReplaceCostsWith(const BaseValueContainer& container) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpgraded();
};

}  // namespace game
