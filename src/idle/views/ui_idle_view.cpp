/*
 * Draws rows for idle items from a set of view values and handles their buy and reward buttons.
 * The base class fixes the sequence: Reload checks the item, LoadData fills the values and
 * RefreshUI draws them. BuildingUpgradeView and CharacterHireView supply the values from the
 * inventory, and the hire view also carries out its purchases there. What is drawn and whether a
 * click may buy both rest on the last LoadData, so a change in the inventory needs a Reload.
 */
#include "idle/views/ui_idle_view.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "idle/economy/idle_inventory.h"
#include "idle/upgrades/cost_manager.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/widgets/lockable_image.h"

namespace game {
namespace {

constexpr float kFillSeconds = 0.25f;

// Gives the share as 0 to 1: 3 of 4 is 0.75, and 5 of 4 is held at 1. A total of 0 or less is
// never divided by; it counts as full once the count is above 0.
float ProgressOf(int count, int total) {
    if (total <= 0) return count > 0 ? 1 : 0;
    return engine::Clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f);
}

}  // namespace

void UIIdleViewBase::OnEnable() {
    Reload();
    CostManager::OnCurrencyUpdated.Add(this, &UIIdleViewBase::Reload);
}

void UIIdleViewBase::OnDisable() { CostManager::OnCurrencyUpdated.Remove(this, &UIIdleViewBase::Reload); }

void UIIdleViewBase::Reload() {
    // OnEnable comes through here too, so the item must be set before the component is enabled.
    if (!ShownItem()) throw std::invalid_argument("Idle item must be selected.");
    LoadData();
    RefreshUI();
}

void UIIdleViewBase::RefreshUI() {
    const IdleViewValues& view = Values();
    if (unavailableImage) unavailableImage->GetObject().SetActive(!view.IsAvailable);
    if (priceText) priceText->SetText(view.IsMax ? "MAX" : fmt::format("${0}", view.Price));
    if (badgeText) {
        badgeText->SetText(view.IsMax ? fmt::format("Level{0}", view.Level)
                                      : fmt::format("Level {0}/{1}", view.Level, view.TotalCount));
    }
    if (valueText) {
        valueText->SetText(view.IsMax ? fmt::format("{0}", view.CurrentValue)
                                      : fmt::format("{0}>{1}", view.CurrentValue, view.NextValue));
    }
    if (progressImage) engine::tween::FillAmount(*progressImage, view.Progress, kFillSeconds);

    // The maximum locks the buy button even if the values still say CanBuy. The reward button
    // below ignores CanBuy, so it stays usable when the price cannot be paid.
    const bool isOnSale = !view.IsMax && view.CanBuy;
    if (buyButton) buyButton->SetInteractable(isOnSale);
    if (buyButtonImage) buyButtonImage->SetLockedState(!isOnSale);
    // An empty title leaves the label's own text alone; BuildingUpgradeView sets no title and
    // relies on this.
    if (titleText && !view.title.empty()) titleText->SetText(view.title);
    if (rewardButton) rewardButton->SetInteractable(!view.IsMax);
}

void UIIdleViewBase::BuyButtonClick() {
    // Uses the answer of the last LoadData. A refusal still reaches OnBuyCompleted and SendEvent,
    // but skips the reload and onBuyComplete.
    if (!Values().CanBuy) {
        OnBuyCompleted(false);
        SendEvent(false, CostType::Currency);
        return;
    }
    FeedbackManager::Instance()->GenerateHaptic(HapticType::Success);
    // The purchase comes before the reload, so the row and the handlers of onBuyComplete see the
    // values after it.
    OnBuyCompleted(true);
    Reload();
    onBuyComplete.Raise(*this);
    SendEvent(true, CostType::Currency);
}

void UIIdleViewBase::RewardButtonClick() {
    if (rewardButton) {
        // Lets go of the press.
        rewardButton->SetEnabled(false);
        rewardButton->SetEnabled(true);
    }
    FeedbackManager::Instance()->GenerateHaptic(HapticType::Success);
    OnRewardCompleted(true);
    Reload();
    onRewardComplete.Raise(*this);
    SendEvent(true, CostType::Rewarded);
}

void UIIdleViewBase::OnIdleItemBuy(engine::Ref<engine::Object> bought) {
    const auto item = bought.As<IdleItem>();
    // Other kinds of object give an empty item and are ignored. Items are matched by id, not by
    // reference.
    if (item && item->id == ShownItem()->id) Reload();
}

void BuildingUpgradeView::LoadData() {
    _data = IdleInventory::GetBuildingData(item.idleItem);
    // Cleared before the early return, so an item without this upgrade shows nothing from the
    // former load. A locked building still gets its level and price, with IsAvailable false.
    _viewItem = {};
    const IdleLevelUpgrade* levels = _data ? _data->GetUpgradeBy(item.upgradeType) : nullptr;
    _viewItem.IsAvailable = levels && _data->unlocked;
    if (!levels) return;

    upgradeData = *levels;
    _viewItem.idleItem = item.idleItem;
    _viewItem.upgradeType = item.upgradeType;
    _viewItem.Level = levels->level;
    _viewItem.TotalCount = levels->Count();
    _viewItem.Progress = ProgressOf(levels->level, levels->Count());
    _viewItem.IsMax = levels->IsMaxLevel();
    // The slot is looked up in upgradeData, which must therefore be assigned first. Without a next
    // slot, the price, CanBuy and cost type keep their defaults.
    if (const IdleUpgradeSlot* next = upgradeData.NextUpgradeSlot()) {
        _viewItem.Price = next->cost.amount;
        _viewItem.CanBuy = IdleInventory::CanBuy(next->cost.amount);
        _viewItem.CostType = next->cost.costType;
    }
}

void CharacterHireView::LoadData() {
    _data = IdleInventory::GetCharacterData(item.idleItem);
    // A missing character is an error here, whereas a missing building merely counts as
    // unavailable.
    if (!_data) throw std::invalid_argument(fmt::format("The inventory does not list {}.", item.idleItem->id));
    _viewItem = {};
    _viewItem.idleItem = _data->IdleItem();
    _viewItem.title = item.title;
    _viewItem.Price = _data->Price();
    _viewItem.TotalCount = _data->totalCount;
    // Progress counts hires: 2 bought of 8 fills a quarter.
    _viewItem.Progress = ProgressOf(_data->buyCount, _data->totalCount);
    _viewItem.CanBuy = _data->CanBuy();
    _viewItem.IsMax = _data->IsMax();
}

void CharacterHireView::OnBuyCompleted(bool success) {
    // Hands over the price from the last LoadData. The reward path makes the same call and differs
    // in the last argument alone.
    if (success) IdleInventory::BuyWorker(_data, _viewItem.Price, false);
}

void CharacterHireView::OnRewardCompleted(bool success) {
    if (success) IdleInventory::BuyWorker(_data, _viewItem.Price, true);
}

}  // namespace game
