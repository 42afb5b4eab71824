/*
 * Chooses cards that give the currencies asked for, switches their objects on and closes the panel
 * again after a purchase. Opening goes from the card list of the first unlocked level, through the
 * choice by list type, to SetPanel, which records the wish to show and raises two events. The fade
 * panel is made visible by ShowPanel, which a listener has to call, while hiding happens directly
 * in SetPanel. _showingProducts holds the cards on offer and decides which purchases concern this
 * panel.
 */
#include "shop/products/currency_panel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "foundation/levels/level_extensions.h"
#include "presentation/currency/currency_floater.h"
#include "presentation/ui/fade_panel.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_shop_product.h"

namespace game {
namespace {

using Cards = std::vector<engine::Ref<IAPShopProduct>>;

// A card that is being destroyed can still be reached through its ref, so a null check alone is
// not enough.
bool IsPresent(const engine::Ref<IAPShopProduct>& card) { return card && !card->GetObject().IsBeingDestroyed(); }

/// The card whose gain of the cost's currency is the smallest that covers it; failing that, the one that gives the
/// most of the currency. On a tie the later card wins.
engine::Ref<IAPShopProduct> LowestCostCard(const Cards& cards, const CurrencyCost& cost) {
    engine::Ref<IAPShopProduct> best;
    int bestAmount = 0;
    CurrencyCost found;
    // For a cost of 50 and gains of 40, 60 and 100, the 40 is skipped, 60 is taken and 100 does
    // not replace it. For a cost of 200 this loop finds nothing and the next one ends on 100.
    for (const auto& card : cards) {
        if (!IsPresent(card) || !card->CurrencyHandler().HasCurrencyCost(cost, found)) continue;
        if (!best || found.cost <= bestAmount) std::tie(best, bestAmount) = std::pair(card, found.cost);
    }
    if (best) return best;
    for (const auto& card : cards) {
        if (!IsPresent(card) || !card->CurrencyHandler().HasCurrency(cost.currency, found)) continue;
        if (!best || found.cost >= bestAmount) std::tie(best, bestAmount) = std::pair(card, found.cost);
    }
    return best;
}

bool GivesAny(IAPShopProduct& card, const std::vector<CurrencyCost>& costs) {
    CurrencyCost found;
    return std::ranges::any_of(
        costs, [&](const CurrencyCost& cost) { return card.CurrencyHandler().HasCurrency(cost.currency, found); });
}

bool HasPositiveGain(IAPShopProduct& card) {
    return std::ranges::any_of(card.CurrencyHandler().Gain, [](const CurrencyCost& gain) { return gain.cost > 0; });
}

}  // namespace

bool SceneTypeProductPair::GetProductList(std::vector<engine::Ref<IAPShopProduct>>& list) const {
    // Filled even when the level is locked, so the list counts only if the answer is true.
    list = products;
    return LevelExtensions::IsUnlocked(sceneType);
}

std::vector<engine::Ref<IAPShopProduct>> CurrencyPanelProductLoader::GetProductList() const {
    Cards list;
    for (const SceneTypeProductPair& pair : pairs) {
        if (pair.GetProductList(list)) return list;
    }
    // Not the local list, which may hold the cards of the last locked level by now.
    return {};
}

// Start-up.

void CurrencyPanel::Init() {
    iapShopProductInitializer.Init();
    panel->Hide(false, true);
    // All cards start switched off, so that those picked later are the ones that appear.
    SetActiveProducts(iapShopProductInitializer.products, false);
    exitButton->onClick.Add(this, &CurrencyPanel::TryHidePanel);
    if (hidePanelOnPurchase) IAPShopProduct::OnPurchased.Add(this, &CurrencyPanel::OnPurchased);
    for (const auto& dependency : dependencyPanels) {
        if (!dependency) continue;
        dependency->onPanelStateChange.Add(this, &CurrencyPanel::OnDependencyStateChange);
        // Records where a handler was really added, so OnDestroy does not depend on
        // dependencyPanels staying unchanged.
        _listenedDependencies.push_back(dependency);
    }
}

void CurrencyPanel::OnDisable() {
    IAPShopProduct::OnPurchased.Remove(this, &CurrencyPanel::OnPurchased);
    StopWaitingForClaim();
}

void CurrencyPanel::OnDestroy() {
    if (exitButton) exitButton->onClick.Remove(this, &CurrencyPanel::TryHidePanel);
    for (const auto& dependency : _listenedDependencies) {
        if (dependency) dependency->onPanelStateChange.Remove(this, &CurrencyPanel::OnDependencyStateChange);
    }
}

void CurrencyPanel::OnDependencyStateChange(bool state) { toggle.SetEnabled(!state); }

// Opening.

bool CurrencyPanel::ContainsCurrencyCost(const CurrencyCost& cost) const {
    // Only the currency matters here, not the amount: a card that gives 10 counts for a cost of
    // 500.
    CurrencyCost found;
    return std::ranges::any_of(currencyPanelProductLoader.GetProductList(), [&](const auto& card) {
        return IsPresent(card) && card->CurrencyHandler().HasCurrency(cost.currency, found);
    });
}

bool CurrencyPanel::TryOpenPanelWithCosts(const std::vector<CurrencyCost>& costs) {
    // The previous offer's cards go first, because OpenProductsByCost by itself adds to those
    // already showing.
    SetActiveProducts(_showingProducts, false);
    _showingProducts.clear();
    return OpenProductsByCost(costs);
}

bool CurrencyPanel::OpenProductsByCost(const std::vector<CurrencyCost>& costs) {
    const Cards cards = currencyPanelProductLoader.GetProductList();
    Cards picked;
    switch (productListType) {
        case ProductListType::ShowLowestCost:
            for (const CurrencyCost& cost : costs) {
                // One card may be picked for two costs. It is then listed twice, which merely
                // repeats SetActive(true).
                if (const auto card = LowestCostCard(cards, cost)) picked.push_back(card);
            }
            break;
        case ProductListType::ShowAll:
            for (const auto& card : cards) {
                if (IsPresent(card) && GivesAny(*card, costs)) picked.push_back(card);
            }
            break;
        default: throw std::out_of_range("The currency panel's list type is neither ShowLowestCost nor ShowAll.");
    }
    // Leaves before the wish to show changes, so no event is raised for an empty offer.
    if (picked.empty()) return false;

    _showingProducts.insert(_showingProducts.end(), picked.begin(), picked.end());
    SetActiveProducts(picked, true);
    SetPanel(true);
    return true;
}

void CurrencyPanel::SetActiveProducts(const std::vector<engine::Ref<IAPShopProduct>>& cards, bool state) {
    for (const auto& card : cards) {
        if (IsPresent(card)) card->GetObject().SetActive(state);
    }
}

// Showing and hiding.

void CurrencyPanel::SetPanel(bool state) {
    // Must precede the events: CurrencyPanelController reads WillShow() while handling the first
    // one, to find the panel to show.
    _willShow = state;
    OnPanelStateChange.Raise();
    onPanelStateChange.Raise(state);
    if (state) {
        // Opening takes back a switch-off by a dependency panel that showed earlier.
        toggle.SetEnabled(true);
    } else {
        panel->SetActivity(false);
    }
}

void CurrencyPanel::ShowPanel() { panel->SetActivity(true); }

void CurrencyPanel::TryHidePanel() {
    if (IAPManager::IsProductProcessing || _isWaitingForClaim) return;
    SetPanel(false);
}

void CurrencyPanel::OnPurchased(IAPShopProduct& card) {
    // The event is shared by all cards, so a purchase of one that is not on offer here is ignored.
    if (std::ranges::find(_showingProducts, &card, &engine::Ref<IAPShopProduct>::Get) == _showingProducts.end()) return;
    // Nothing flies for a card that gives nothing, so no claim would ever be announced.
    if (!HasPositiveGain(card)) return SetPanel(false);
    // The exchange returns the old value, so a second purchase during the wait leaves here and the
    // claim handler is added once.
    if (std::exchange(_isWaitingForClaim, true)) return;
    CurrencyFloater::OnCurrencyClaimShowed.Add(this, &CurrencyPanel::OnCurrencyClaimShowed);
}

void CurrencyPanel::OnCurrencyClaimShowed() {
    // The flag has to be cleared first, as TryHidePanel refuses while it is set. It still refuses
    // if another purchase is being processed.
    StopWaitingForClaim();
    TryHidePanel();
}

void CurrencyPanel::StopWaitingForClaim() {
    _isWaitingForClaim = false;
    CurrencyFloater::OnCurrencyClaimShowed.Remove(this, &CurrencyPanel::OnCurrencyClaimShowed);
}

}  // namespace game
