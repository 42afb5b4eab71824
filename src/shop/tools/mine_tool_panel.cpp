/*
 * Derives a tool card's state from its saved upgrades and the tools it depends on, and draws
 * toggles, stars and value text from that. InitAll sets the card up once; after that the events
 * joined in Sub drive it, with upgrades and currency leading to Reload and a change of tool to
 * LoadSelectActivity. The equipped tool's id lives in PersistManager, so selecting one card
 * deselects the others without their knowing each other.
 */
#include "shop/tools/mine_tool_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "digging/mining/mine_tool.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "idle/economy/mine_tool_item.h"
#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_controller.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/currency_ui_container.h"
#include "shop/products/iap_product_item.h"
#include "shop/tools/iap_mine_tool_panel.h"

namespace game {
namespace {

constexpr float kStarFillSeconds = 0.35f;

}  // namespace

// Buy, Locked and IAPBuy are the states left out. The shop equips a tool after an upgrade only if
// this holds.
bool IsOwnedState(UpgradeActionState state) {
    return state == UpgradeActionState::Upgrade || state == UpgradeActionState::Max ||
           state == UpgradeActionState::IAPMax;
}

bool MineToolDependencyHandler::IsAvailable() {
    // The levels are asked only until the first success. Answers of no, yes, no from them would
    // give no, yes, yes here.
    if (!_isAvailable) _isAvailable = LevelExtensions::IsActive(stateContainer);
    return _isAvailable;
}

bool MineToolDependencyHandler::IsAvailable(const IAPProductItem& /*item*/) const { return true; }

// The order matters: the data gives the number of stars, InitStars fills `_stars`, and the two
// steps after it walk that list. The flag is set last, so IsInitialized stays false until the
// whole set-up is done.
void MineToolPanel::InitAll() {
    if (_initialized) return;
    LoadData();
    InitStars();
    UpdateStars(false);
    SetActivityState();
    TryGetFreeUpgrade();
    LoadSelectActivity();
    Reload();
    _initialized = true;
}

void MineToolPanel::Sub() {
    upgradeController->onUpgraded.Add(this, &MineToolPanel::OnUpgraded);
    CostManager::OnCurrencyUpdated.Add(this, &MineToolPanel::Reload);
    MineTool::OnMineToolIdChanged.Add(this, &MineToolPanel::LoadSelectActivity);
}

void MineToolPanel::Unsub() {
    if (upgradeController) upgradeController->onUpgraded.Remove(this, &MineToolPanel::OnUpgraded);
    CostManager::OnCurrencyUpdated.Remove(this, &MineToolPanel::Reload);
    MineTool::OnMineToolIdChanged.Remove(this, &MineToolPanel::LoadSelectActivity);
}

void MineToolPanel::Reload() {
    CharacterUpgradeView::Reload();
    SetActivityState();
    LoadActivity();
    // Raised last, so that listeners find the card already redrawn.
    OnPanelUpdated.Raise();
}

void MineToolPanel::OnUpgraded() {
    // The state and toggles are redrawn first, then the stars up to the new level fill with a
    // tween.
    ForceLoad();
    UpdateStars(true);
}

bool MineToolPanel::IsAvailableHere() { return !dependencyHandler || dependencyHandler->IsAvailable(); }

void MineToolPanel::LoadActivity() {
    if (!IsAvailableHere()) Hide();
}

void MineToolPanel::TryGetFreeUpgrade() {
    LoadActivity();
    // A card that its level rule has put away gives nothing, not even a free tool.
    if (!GetObject().ActiveSelf()) return;
    LoadData();
    // The saved upgrade is what stops a second gift: once the tool has a level, later calls
    // neither upgrade it nor take the player's current tool away.
    if (mineToolItem && mineToolItem->isUnlockedForFree && !upgradeController->SaveData().IsUpgradedOnce()) {
        ForceUpgrade();
        SelectTool();
    }
    Reload();
}

void MineToolPanel::LoadSelectActivity() { selectedActivity.SetEnabled(IsSelected()); }

// Locked is tested first, then the last level. A tool never upgraded gives Locked or Buy, one with
// a level gives Upgrade, and one at its last level gives `maxState`, which a card may set to
// something other than Max.
UpgradeActionState MineToolPanel::GetUpgradeActionState() {
    if (IsLocked()) return UpgradeActionState::Locked;
    const UpgradeSaveData& save = upgradeController->SaveData();
    if (save.isMax) return maxState;
    return save.IsUpgradedOnce() ? UpgradeActionState::Upgrade : UpgradeActionState::Buy;
}

bool MineToolPanel::IsLocked() {
    LoadData();
    // A tool already bought is never locked again, even if a tool it depends on is not at its last
    // level.
    if (upgradeController->SaveData().IsUpgradedOnce()) return false;
    // One unfinished dependency is enough to lock: of two tools, one at its last level and one
    // not, the result is locked. An empty list locks nothing.
    return std::ranges::any_of(maxDependencyTools, [](const engine::Ref<MineToolPanel>& tool) {
        // Loaded here because the other tool's card may not have been set up yet.
        tool->LoadData();
        return !tool->upgradeController->SaveData().isMax;
    });
}

const std::string& MineToolPanel::ToolId() const { return upgradeController->upgradeData->baseIdContainer.UpgradeID(); }

bool MineToolPanel::IsSelected() const { return PersistManager::Instance()->CurrentEquippedToolId() == ToolId(); }

void MineToolPanel::SelectTool() { PersistManager::Instance()->SetCurrentEquippedToolId(ToolId()); }

void MineToolPanel::UpgradeWithFeedback() {
    LoadData();
    // Taken before the upgrade, for comparison: going from 2 to 3 reports 3, while staying at 2
    // reports nothing.
    const int level = upgradeController->Level();
    CharacterUpgradeView::UpgradeWithFeedback();
    // Only a level that was really taken is reported.
    if (upgradeController->Level() > level && mineToolItem) mineToolItem->SendEvent(upgradeController->Level());
}

bool MineToolPanel::CanBuyWithCurrency() {
    LoadData();
    if (GetUpgradeActionState() == UpgradeActionState::Max) return false;
    return upgradeController->CanBuy();
}

std::string MineToolPanel::IAPPrice() const { return "In game currency."; }

bool MineToolPanel::IsExchangeable(engine::Ref<IAPMineToolPanel>& card) {
    // The cast tells a paid card from one bought with game currency, which is never exchangeable.
    // `card` is written only on success.
    auto* paid = dynamic_cast<IAPMineToolPanel*>(this);
    if (!paid || !paid->toolExchangeInfo.Exchangeable() || !paid->item || !paid->item->ContainsPurchased()) {
        return false;
    }
    card = *paid;
    return true;
}

bool MineToolPanel::IsExchangeable() {
    engine::Ref<IAPMineToolPanel> card;
    return IsExchangeable(card);
}

// Ignores the text passed in and builds its own from the upgrade. An owned tool shows its present
// and next values, such as "1.5 > 2.5", or the present one alone when nothing follows.
void MineToolPanel::SetValueText(const std::string& /*text*/) {
    if (!valueText) return;
    const UpgradeController& upgrade = *upgradeController;
    const float current = upgrade.CurrentValue();
    const std::optional<float> next = upgrade.NextValue();
    if (upgrade.SaveData().isMax || (upgrade.SaveData().IsUpgradedOnce() && !next)) {
        return valueText->SetText(fmt::format("{0}", current));
    }
    // The test above has already returned for an owned tool without a next value, so `next` holds
    // one here.
    if (upgrade.SaveData().IsUpgradedOnce()) return valueText->SetText(fmt::format("{0} > {1}", current, *next));

    // What the first level would give.
    const auto& exchanges = upgradeController->UpgradeContainer().exchanges;
    valueText->SetText(fmt::format("{0}", exchanges.empty() ? current : exchanges.front().value));
}

void MineToolPanel::InitStars() {
    if (!starHandler) return;
    const auto& levels = upgradeController->UpgradeContainer().exchanges;
    const CurrencyCost star{IdleInventory::GetCurrencyById(IdleReferences::MoneyId, true), 0};
    // One entry for each exchange, all alike and costing 0: only their number matters.
    starHandler->AddCurrencyLayout(std::vector<CurrencyCost>(levels.size(), star));

    _stars.clear();
    // Collected before entry 0 is hidden, so that a star's index in `_stars` equals its level.
    // Five exchanges give indices 0 to 4, of which 1 to 4 are seen.
    for (const auto& container : starHandler->ActiveContainers()) {
        _stars.push_back(container->GetObject().GetComponentInChildren<FillBarController>(engine::Inactive::Include));
    }
    // Level 0 has no star of its own.
    if (!_stars.empty()) starHandler->HideElementAt(0);
}

void MineToolPanel::UpdateStars(bool animated) {
    // Held to the last index: level 7 with five entries fills stars 1 to 4. With no stars the
    // limit is -1 and the loop does not run. Stars are only ever filled here, never emptied.
    const int level = std::min<int>(upgradeController->Level(), std::ssize(_stars) - 1);
    for (int i = 1; i <= level; ++i) {
        if (!_stars[i]) continue;
        animated ? _stars[i]->SetFillAmountWithTween(1, kStarFillSeconds) : _stars[i]->SetFillAmount(1);
    }
}

void MineToolPanel::SetActivityState() {
    // Goes to the virtual overload, so a paid card, which has its own version, switches its toggle
    // without touching stars.
    SetActivityState(IsOwnedState(GetUpgradeActionState()));
    LoadSelectActivity();
}

void MineToolPanel::SetActivityState(bool state) {
    for (const auto& star : _stars) {
        if (star) star->SetBackground(state ? starIconEnabled : starIconDisabled);
    }
    showActivity.SetEnabled(state);
}

}  // namespace game
