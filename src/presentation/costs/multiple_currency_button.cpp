/*
 * Joins a row of costs, a look for whether they can be paid, and a way into the shop for what is
 * missing. Loading costs, a currency update and enabling all end in Refresh, which asks the layout
 * for the shortfall, sets the look and hands the shortfall to the indicator. A press checks again
 * and reports the result to listeners.
 */
#include "presentation/costs/multiple_currency_button.h"

#include "engine/ui/button.h"
#include "idle/upgrades/cost_manager.h"
#include "presentation/costs/currency_layout_handler.h"
#include "shop/products/iap_canvas_controller.h"

namespace game {

using Costs = std::vector<CurrencyCost>;

void NotEnoughCurrencyIndicator::OnCreate() { button->onClick.Add(this, &NotEnoughCurrencyIndicator::OnButtonClick); }

void NotEnoughCurrencyIndicator::OnDestroy() {
    if (button) button->onClick.Remove(this, &NotEnoughCurrencyIndicator::OnButtonClick);
}

bool NotEnoughCurrencyIndicator::OpenPanel(Costs currencyCosts) {
    // Without a shop canvas the answer is false and Instance is not called.
    return IAPCanvasController::HasInstance() && IAPCanvasController::Instance()->OpenPanelByCurrencies(currencyCosts);
}

void MultipleCurrencyButton::OnCreate() {
    button->onClick.Add(this, &MultipleCurrencyButton::OnButtonClick);
    // Added at creation, so currency updates refresh the button even while it is disabled.
    CostManager::OnCurrencyUpdated.Add(this, &MultipleCurrencyButton::UpdateCurrency);
}

void MultipleCurrencyButton::OnDestroy() {
    if (button) button->onClick.Remove(this, &MultipleCurrencyButton::OnButtonClick);
    // The event is static and not tied to this button's lifetime, so the handler has to be taken
    // off here.
    CostManager::OnCurrencyUpdated.Remove(this, &MultipleCurrencyButton::UpdateCurrency);
}

// The other overloads convert their input and end here, so each load is followed by a Refresh.
void MultipleCurrencyButton::AddCurrencyLayout(const Costs& costs) {
    currencyLayoutHandler->AddCurrencyLayout(costs);
    Refresh();
}

void MultipleCurrencyButton::AddCurrencyLayout(const CurrencyCost& cost) { AddCurrencyLayout(Costs{cost}); }

void MultipleCurrencyButton::AddCurrencyLayout(const std::vector<CurrencyPair>& costs) {
    AddCurrencyLayout(CostManager::Instance()->ConvertCurrencyPair(costs));
}

void MultipleCurrencyButton::AddCurrencyLayout(const CurrencyPair& cost) {
    AddCurrencyLayout(CostManager::Instance()->ConvertCurrencyPair(cost));
}

void MultipleCurrencyButton::LoadCurrencies(const BaseValueContainer& container) {
    AddCurrencyLayout(CostManager::Instance()->ConvertBaseTypeAmountPair(container));
}

void MultipleCurrencyButton::LoadCurrencies(const std::optional<BaseValueContainer>& container) {
    // No price still loads an empty list, which clears the costs shown before.
    container ? LoadCurrencies(*container) : AddCurrencyLayout(Costs());
}

bool MultipleCurrencyButton::CanBuy(Costs& missingCosts) const {
    // Though const, this also repaints the containers, as the layout updates their look while it
    // checks.
    missingCosts = currencyLayoutHandler->GetMissingCurrencyCosts();
    return missingCosts.empty();
}

bool MultipleCurrencyButton::CanBuy() const { return currencyLayoutHandler->GetMissingCurrencyCosts().empty(); }

void MultipleCurrencyButton::Refresh() {
    Costs missing;
    activityPack.SetEnabled(CanBuy(missing));
    notEnoughCurrencyIndicator->LoadData(std::move(missing));
}

void MultipleCurrencyButton::OnButtonClick() {
    Costs missing;
    // Asks the inventory afresh and does not rely on the last Refresh.
    if (!CanBuy(missing)) {
        // Listeners hear of the refusal before the shop opens.
        onClick.Raise(false);
        if (openPanel) notEnoughCurrencyIndicator->OpenPanel(std::move(missing));
        return;
    }
    // Paid before the event, so listeners must not charge again when spendCurrencies is set.
    if (spendCurrencies) currencyLayoutHandler->SpendCosts();
    onClick.Raise(true);
}

}  // namespace game
