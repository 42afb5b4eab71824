/*
 * Shows what a building still asks for and tells the listener when the zone is ready; no amount is
 * changed here. The price comes from ShownCost, which picks the building's own cost or that of its
 * next level. SetBuildingData must come first, since the helpers use the record without a check;
 * UpdateFields alone tests for it.
 */
#include "idle/zones/drop_zone.h"

#include "engine/engine.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_persist_data.h"

namespace game {

void DropZone::SetBuildingData(std::shared_ptr<BuildingPersistData> record) {
    _buildingPersistData = std::move(record);
    if (!_buildingPersistData) return;
    // With no level left to buy there is no cost, and zoneType stays as it was.
    if (const Cost* cost = ShownCost()) {
        zoneType = cost->costType == CostType::Rewarded ? CostType::Rewarded : CostType::Currency;
    }
}

engine::Routine DropZone::UpdateFields(bool isFirstLoad, float animateDuration, bool isClose,
                                       std::function<void()> onComplete) {
    if (!_buildingPersistData) {
        // Called even without a record, so that a caller who waits for it can go on.
        if (onComplete) onComplete();
        co_return;
    }
    ShowPrice();
    const engine::Tween fill = ShowPaidShare();
    if (!isFirstLoad) co_await fill;

    const float duration = isFirstLoad ? 0 : animateDuration;
    // Hiding is awaited, so onComplete finds the zone gone. Showing is not, so onComplete may run
    // while the zone is still growing.
    if (isClose) {
        const engine::Tween hide = HideZone(duration);
        co_await hide;
    } else {
        ShowZone(duration);
    }
    if (onComplete) onComplete();
    if (!isClose) co_await engine::NextFrame();
}

void DropZone::OnZoneAction(const ZoneAction& action) {
    // The bar of a rewarded zone follows the time stood in it; otherwise ShowPaidShare sets it.
    if (zoneType == CostType::Rewarded) zoneUI.SetFill(action.progress);
    if (action.zoneState == ZoneState::ReadyForAction && listener) listener->DropZoneHandle(*this);
}

IdleLevelUpgrade* DropZone::Levels() const {
    return _buildingPersistData->GetUpgradeBy(BuildingUpgradeType::ProduceDuration);
}

const Cost* DropZone::ShownCost() const {
    if (!isLevelUpgrade) return &_buildingPersistData->cost;
    const IdleUpgradeSlot* next = Levels() ? Levels()->NextUpgradeSlot() : nullptr;
    return next ? &next->cost : nullptr;
}

void DropZone::ShowPrice() {
    const bool rewarded = zoneType == CostType::Rewarded;
    zoneUI.currencyContainer->SetActive(!rewarded);
    zoneUI.rewardContainer->SetActive(rewarded);
    const engine::Ref<BuildingItem> item = _buildingPersistData->IdleItem();
    if (item && item->cost.currency) zoneUI.SetIcon(item->cost.currency->icon);

    if (isLevelUpgrade && Levels() && Levels()->IsMaxLevel()) zoneAction.zoneState = ZoneState::CharacterExit;
    const Cost* cost = ShownCost();
    if (!cost) return;
    // More may have been paid than a since lowered price asks.
    const std::string price = rewarded ? fmt::format("{}/{}", cost->paidRewardAmount, cost->rewardAmount)
                                       : fmt::format("{}", std::max(cost->RemainingAmount(), 0));
    if (rewarded && !isLevelUpgrade) {
        zoneUI.SetRewardText(price);
    } else {
        zoneUI.SetCostText(price);
    }
    // A cost for a level upgrade proves that Levels() is not null. The number is that of the level
    // on sale: at level 2 it is 3.
    if (isLevelUpgrade) zoneUI.SetUpgradeText(fmt::format("UPGRADE LEVEL{}", Levels()->level + 1));
}

engine::Tween DropZone::ShowPaidShare() const {
    const Cost* cost = ShownCost();
    if (!cost || zoneType == CostType::Rewarded) return {};
    // A price of zero counts as fully paid, which also avoids a division by zero. 30 paid of 120
    // gives 0.25.
    const float share = cost->amount > 0 ? static_cast<float>(cost->paidAmount) / static_cast<float>(cost->amount) : 1;
    return zoneUI.ChangeProgressBar(share, 0);
}

}  // namespace game
