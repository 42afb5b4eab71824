/*
 * Locks or unlocks a button by whether its authored cost can be paid, and spends that cost on a
 * press. Affordability is looked up only on enabling; after that the state changes through
 * SetActivity or SetInteractable.
 */
#include "presentation/costs/currency_button.h"

#include "engine/ui/button.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/widgets/lockable_image.h"

namespace game {

void CurrencyButton::OnEnable() {
    // Without a currency the button keeps the state it had.
    if (currencyCost.currency) SetActivity(IdleInventory::CanBuy(currencyCost.cost, currencyCost.currency));
}

void CurrencyButton::SetActivity(bool state) {
    SetInteractable(state);
    for (const auto& image : lockableImages) image->SetLockedState(!state);
}

void CurrencyButton::SetInteractable(bool state) { button->SetInteractable(state); }

void CurrencyButton::OnClick(const std::function<void()>& onCurrencySpent) {
    SoundManager::Instance()->PlaySound("button");
    // Paid before the callback, which therefore runs after the spending.
    IdleInventory::SpendCurrency(currencyCost.cost, currencyCost.currency);
    if (onCurrencySpent) onCurrencySpent();
}

void CurrencyButton::UnSub() {
    if (button) button->onClick.Clear();
}

}  // namespace game
