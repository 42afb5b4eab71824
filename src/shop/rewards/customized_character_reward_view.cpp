#include "shop/rewards/customized_character_reward_view.h"

#include "idle/upgrades/upgrade_controller.h"
#include "idle/views/character_upgrade_view.h"

namespace game {

void CustomizedCharacterRewardView::OnStart() {
    CustomizedReward::OnStart();
    view->upgradeController->onUpgraded.Add(this, &CustomizedCharacterRewardView::OnUpgraded);
}

void CustomizedCharacterRewardView::OnDestroy() {
    CustomizedReward::OnDestroy();
    if (view && view->upgradeController) view->upgradeController->onUpgraded.RemoveAll(this);
}

void CustomizedCharacterRewardView::OnUpgraded() {
    // Bought through the view's own button, at the panel's price.
    if (IsAnyEarned()) return;
    activityPack.SetEnabled(false);
    BaseEarn(std::string(CapsuleCost));
}

bool CustomizedCharacterRewardView::CanBuy() {
    view->ForceLoad();
    return !view->upgradeController->SaveData().isMax;
}

void CustomizedCharacterRewardView::EarnReward(const std::string& cost) {
    if (cost == RewardCost) {
        view->upgradeController->onUpgraded.RemoveAll(this);
        view->ForceUpgrade();
    }
    activityPack.SetEnabled(false);
    BaseEarn(cost);
}

std::string CustomizedCharacterRewardView::Id() const { return view->UpgradeEventId(); }

std::string CustomizedCharacterRewardView::AnalyticsId(int offset) { return view->IdWithLevel(offset); }

void CustomizedCharacterRewardView::ReplaceCostsWith(const BaseValueContainer& container) {
    UpgradeController& upgrade = *view->upgradeController;
    upgrade.LoadData();
    upgrade.UpgradeContainer().ReplaceCostsWith(container);
    view->ForceLoad();
}

}  // namespace game
