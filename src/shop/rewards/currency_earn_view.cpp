/*
 * Offers an amount of one currency as a reward choice. LoadCurrencies stores the pair that Id and
 * the payout later read, and dresses the view to match. Both ways of taking the choice meet in
 * EarnReward: a paid press brings "capsule", while a finished ad in the base class brings
 * "reward".
 */
#include "shop/rewards/currency_earn_view.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/managers/menu_manager.h"
#include "idle/upgrades/upgrade_data.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/currency/currency_floater.h"

namespace game {

void CurrencyEarnView::OnStart() {
    CustomizedReward::OnStart();
    currencyButton->onClick.Add(this, &CurrencyEarnView::OnCurrencyButtonClick);
}

void CurrencyEarnView::OnDestroy() {
    CustomizedReward::OnDestroy();
    if (currencyButton) currencyButton->onClick.RemoveAll(this);
}

void CurrencyEarnView::OnCurrencyButtonClick(bool paid) {
    if (!paid || IsAnyEarned()) return;
    EarnReward(std::string(CapsuleCost));
}

void CurrencyEarnView::LoadCurrencies(const CurrencyPair& pair) {
    _pair = pair;
    if (earnText) earnText->SetText(std::to_string(pair.amount));
    currencyButton->AddCurrencyLayout(pair);
    const auto look = std::ranges::find(pairs, pair.currency, &CurrencyEarnViewPair::id);
    // A currency with no entry in `pairs` keeps the authored sprites and title; its amount and
    // button layout are already set by now.
    if (look == pairs.end()) return;
    if (currencyIcon) currencyIcon->SetSprite(look->currencyIcon);
    if (icon) icon->SetSprite(look->mainIcon);
    if (title) title->SetText(look->title);
}

std::string CurrencyEarnView::Id() const { return _pair ? _pair->currency : "currency"; }

std::string CurrencyEarnView::AnalyticsId(int /*offset*/) { return Id(); }

void CurrencyEarnView::EarnReward(const std::string& cost) {
    if (_pair) {
        // The flight starts at the currency icon, or at the view itself when it has none.
        const engine::Vector3 from = (currencyIcon ? currencyIcon->GetTransform() : GetTransform()).Position();
        MenuManager::Instance()->currencyFloater->EarnCurrency(_pair->currency, from, _pair->amount);
    }
    // Locked before BaseEarn raises OnRewardEarn, so listeners already find the button closed.
    currencyButton->button->SetInteractable(false);
    BaseEarn(cost);
}

void CurrencyEarnView::ReplaceCostsWith(const BaseValueContainer& container) {
    currencyButton->LoadCurrencies(container);
}

}  // namespace game
