/*
 * Drops the costs the player can pay and hands the rest to the first panel in the list with a card
 * for one of them. That panel's SetPanel raises a static event, and the handler here answers by
 * playing the backdrop effect and calling ShowPanel. Init must come first, since it prepares the
 * panels and adds this handler.
 */
#include "shop/products/currency_panel_controller.h"

#include <algorithm>

#include "idle/economy/idle_inventory.h"
#include "presentation/effects/ui_effects.h"
#include "shop/products/currency_panel.h"

namespace game {

void CurrencyPanelController::Init() {
    if (std::exchange(_isInitialized, true)) return;
    for (const auto& panel : panels) {
        if (panel) panel->Init();
    }
    HideBackdrop();
    CurrencyPanel::OnPanelStateChange.Add(this, &CurrencyPanelController::OnPanelStateChange);
}

void CurrencyPanelController::OnDestroy() {
    CurrencyPanel::OnPanelStateChange.Remove(this, &CurrencyPanelController::OnPanelStateChange);
}

bool CurrencyPanelController::OpenPanelByCurrencies(const std::vector<CurrencyCost>& costs) {
    std::vector<CurrencyCost> missing;
    for (const CurrencyCost& cost : costs) {
        if (IdleInventory::CanBuy(cost.cost, cost.currency)) continue;
        missing.push_back({cost.currency, IdleInventory::RemainingAmount(cost)});
    }
    return ShowRelatedPanel(missing);
}

bool CurrencyPanelController::ShowRelatedPanel(const std::vector<CurrencyCost>& missing) {
    if (missing.empty()) return false;
    for (const auto& panel : panels) {
        if (!panel) continue;
        const bool sells =
            std::ranges::any_of(missing, [&](const CurrencyCost& cost) { return panel->ContainsCurrencyCost(cost); });
        // The panel receives all the missing costs, not just the matching one, and later panels
        // are not tried.
        if (sells) return panel->TryOpenPanelWithCosts(missing);
    }
    return false;
}

bool CurrencyPanelController::IsAnyPanelShowing() const {
    return std::ranges::any_of(panels, [](const auto& panel) { return panel && panel->WillShow(); });
}

void CurrencyPanelController::OnPanelStateChange() {
    // Searched afresh at each change: if two panels want to show and the first closes, the next in
    // the list gets the backdrop and ShowPanel.
    const auto first = std::ranges::find_if(panels, [](const auto& panel) { return panel && panel->WillShow(); });
    if (first == panels.end()) return HideBackdrop();
    if (fadeEffect) {
        fadeEffect->value = (*first)->FadeAmount();
        fadeEffect->PlayEffect();
    }
    (*first)->ShowPanel();
}

void CurrencyPanelController::HideBackdrop() {
    if (!fadeEffect) return;
    fadeEffect->value = 0;  // It fades out to this.
    fadeEffect->ResetEffect();
}

}  // namespace game
