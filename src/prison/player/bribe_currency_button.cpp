/*
 * Handles the single try at a bribe: it spends the price if the bribe is taken, covers the button
 * if not, and reports which it was. SetCurrency() must run for each new offer, since it also makes
 * the button clickable again.
 */
#include "prison/player/bribe_currency_button.h"

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/costs/multiple_currency_button.h"

namespace game {

void BribeCurrencyButton::OnEnable() { multipleCurrencyButton->onClick.Add(this, &BribeCurrencyButton::OnClick); }

void BribeCurrencyButton::OnDisable() {
    if (multipleCurrencyButton) multipleCurrencyButton->onClick.Remove(this, &BribeCurrencyButton::OnClick);
}

void BribeCurrencyButton::SetCurrency(const BribeOption& pair) {
    _clickedOnce = false;
    SetInteractable(false);
    _currentOption = pair;
    multipleCurrencyButton->AddCurrencyLayout(pair.currencyPair);
}

void BribeCurrencyButton::SetInteractable(bool state) {
    // The cover and the button are opposites: true shows the one and blocks the other.
    disableObject->SetActive(state);
    multipleCurrencyButton->button->SetInteractable(!state);
}

bool BribeCurrencyButton::IsDisabled() const { return disableObject->ActiveSelf(); }

void BribeCurrencyButton::OnClick(bool canPay) {
    // A click that fails CanBuy() does not use up the one try.
    if (_clickedOnce || !multipleCurrencyButton->CanBuy()) return;
    _clickedOnce = true;

    const bool isTaken = canPay && _currentOption.isEnough;
    if (isTaken) {
        IdleInventory::SpendCurrency(_currentOption.currencyPair.amount, _currentOption.currencyPair.currency);
    } else {
        SetInteractable(true);
    }
    // Raised last, so listeners find the price already spent or the button already covered.
    onBribeClicked.Raise(isTaken);
}

}  // namespace game
