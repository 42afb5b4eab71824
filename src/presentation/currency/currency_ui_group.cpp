/*
 * Ties a button to one price. SetPair stores the price and resolves its currency, CheckActivity
 * greys the button by what the player can afford, on each currency change too, and OnClick spends
 * and reports the outcome.
 */
#include "presentation/currency/currency_ui_group.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"

namespace game {

void CurrencyUIGroup::Init(const CurrencyTypeAmountPair& currencyTypeAmountPair, Callback onCurrencySpent,
                           Callback onCurrencyNotSpent) {
    SetPair(currencyTypeAmountPair);
    // The callbacks are copied into the handler, but the price is read from _pair on each click,
    // so SetPair can change it without another Init. A second Init without UnSub would add a
    // second handler, and one click would then pay twice.
    button->onClick.Add(this, [=, this] { OnClick(onCurrencySpent, onCurrencyNotSpent); });
    IdleEvents::onCurrencyChanged.Add(this, &CurrencyUIGroup::CheckActivity);
}

void CurrencyUIGroup::OnDestroy() {
    UnSub();
    IdleEvents::onCurrencyChanged.RemoveAll(this);
}

void CurrencyUIGroup::UnSub() {
    if (button) button->onClick.Clear();
}

void CurrencyUIGroup::SetPair(const CurrencyTypeAmountPair& currencyTypeAmountPair) {
    _pair = currencyTypeAmountPair;
    _currency = IdleInventory::GetCurrencyById(_pair.currencyId, true);
    valueText->SetText(std::to_string(_pair.amount));
    iconImage->SetSprite(_currency->icon);
    CheckActivity();
}

void CurrencyUIGroup::CheckActivity() { SetActivity(IdleInventory::CanBuy(_pair.amount, _currency)); }

void CurrencyUIGroup::SetActivity(bool state) {
    button->SetInteractable(state);
    button->GetImage()->SetMaterial(state ? nullptr : grayscaleMat);
    for (const ButtonImagePair& pair : buttonImagePair) pair.image->SetMaterial(state ? pair.enabled : pair.disabled);
}

void CurrencyUIGroup::OnClick(const Callback& onCurrencySpent, const Callback& onCurrencyNotSpent) {
    // Asked again here because OnClick is public and can be reached without the button's
    // interactable state.
    if (!IdleInventory::CanBuy(_pair.amount, _currency)) {
        if (onCurrencyNotSpent) onCurrencyNotSpent();
        return;
    }
    IdleInventory::SpendCurrency(_pair.amount, _currency);
    if (onCurrencySpent) onCurrencySpent();
}

}  // namespace game
