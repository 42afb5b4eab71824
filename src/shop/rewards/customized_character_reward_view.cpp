/*
 * Ties a reward choice to a character upgrade view. A purchase through the view's own button
 * arrives as onUpgraded and only has to be marked as taken, whereas an ad arrives through
 * EarnReward, which must carry out the upgrade itself. Both routes switch the activity pack off
 * and end in BaseEarn.
 */
#include "shop/rewards/customized_character_reward_view.h"

#include "engine/world/scene_object.h"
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
    // Reloading shows the view; whether it is on offer is the panel's to say.
    engine::SceneObject& shown = view->GetObject();
    const bool wasShown = shown.ActiveSelf();
    view->ForceLoad();
    shown.SetActive(wasShown);
    // Read after ForceLoad, so the answer rests on the reloaded upgrade.
    return !view->upgradeController->SaveData().isMax;
}

void CustomizedCharacterRewardView::EarnReward(const std::string& cost) {
    if (cost == RewardCost) {
        // Listening stops before the forced upgrade: were onUpgraded raised by it, OnUpgraded
        // would mark the choice as "capsule" and BaseEarn would run twice.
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
    // The view reloads last, once the container holds the new costs.
    view->ForceLoad();
}

}  // namespace game
