/*
 * Holds a product's price and gains, answers questions about them and carries out the exchange.
 * LoadRemoteData or CloneCurrencies fills Pay and Gain, which the queries and ExchangeCurrencies
 * then read. An exchange first changes the inventory, then shows the gains through the floater,
 * and finally reports completion.
 */
#include "shop/products/exchange_currency_handler.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "engine/tween/tween.h"
#include "foundation/managers/menu_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/currency/currency_floater.h"
#include "shop/products/iap_product_data.h"

namespace game {
namespace {

/// Ids that name no currency count as money.
CurrencyCost CostOf(const CurrencyPair& pair) {
    return {IdleInventory::GetCurrencyById(pair.currency, true), pair.amount};
}

engine::Ref<CurrencyFloater> Floater() {
    return MenuManager::HasInstance() ? MenuManager::Instance()->currencyFloater : engine::Ref<CurrencyFloater>();
}

}  // namespace

void ExchangeCurrencyHandler::LoadRemoteData(const RemoteProductData& data) {
    std::vector<CurrencyCost> shown;
    // A record without a price resets Pay to an empty cost. One with an invalid price, such as an
    // amount of 0, leaves Pay as it was and shows no price.
    if (!data.pay) {
        Pay = CurrencyCost{};
    } else if (data.pay->IsValid()) {
        Pay = CostOf(*data.pay);
        shown.push_back(*Pay);
    }
    for (const CurrencyPair& pair : data.gain) Gain.push_back(CostOf(pair));
    shown.insert(shown.end(), Gain.begin(), Gain.end());
    CurrencyContainerHandler::SetFields(shown, currencyUIContainer);
}

bool ExchangeCurrencyHandler::IsPurchasable() const { return !Pay || !Pay->IsValid() || IdleInventory::CanBuy(*Pay); }

bool ExchangeCurrencyHandler::HasCurrency(engine::Ref<Currency> currency, CurrencyCost& found) const {
    // Takes the first gain in that currency and does not add up several: gains of 30 and 50 yield
    // 30.
    const auto gain = std::ranges::find(Gain, currency, &CurrencyCost::currency);
    if (gain == Gain.end()) return false;
    found = *gain;
    return true;
}

bool ExchangeCurrencyHandler::HasCurrencyCost(const CurrencyCost& target, CurrencyCost& found) const {
    // A single gain must cover the target. With gains of 30 and 50 in one currency, a target of 40
    // finds the 50, while a target of 60 finds nothing.
    const auto gain = std::ranges::find_if(
        Gain, [&](const CurrencyCost& each) { return each.currency == target.currency && each.cost >= target.cost; });
    if (gain == Gain.end()) return false;
    found = *gain;
    return true;
}

bool ExchangeCurrencyHandler::HasAllCurrencyCosts(const std::vector<CurrencyCost>& targets) const {
    CurrencyCost found;
    return std::ranges::all_of(targets, [&](const CurrencyCost& target) { return HasCurrencyCost(target, found); });
}

void ExchangeCurrencyHandler::CloneCurrencies(const ExchangeCurrencyHandler& other) {
    Gain = other.Gain;
    // An invalid price in the other handler does not overwrite the one held here.
    if (other.Pay && other.Pay->IsValid()) Pay = other.Pay;
}

void ExchangeCurrencyHandler::ExchangeCurrencies(const engine::Object* owner, engine::Vector3 startPosition,
                                                 std::function<void()> onComplete, bool isGainCredited) {
    {
        // The price and the gains reach the inventory's file in one write: a crash keeps both or neither.
        const engine::SaveStore::Batch batch;
        // Nothing here asks IsPurchasable, so that check belongs to the caller.
        if (Pay && Pay->IsValid()) IdleInventory::SpendCurrency(*Pay);
        // When the gains were credited beforehand, paying them again would double them; they are
        // still shown below.
        if (!isGainCredited) {
            for (const CurrencyCost& gain : Gain) {
                if (gain.IsValid()) IdleInventory::EarnCurrency(gain);
            }
        }
    }

    const auto floater = Floater();
    for (const CurrencyCost& gain : Gain) {
        if (floater) floater->ShowCreditedCurrency(gain.currency, GetPosition(startPosition, gain.currency), gain.cost);
    }

    if (!onComplete) return;
    // With no gains there is nothing to wait for, so completion is reported immediately instead of
    // after kClaimDuration.
    if (Gain.empty()) return onComplete();
    engine::tween::DelayedCall(owner, kClaimDuration, [onComplete = std::move(onComplete)] { onComplete(); });
}

bool ExchangeCurrencyHandler::GetContainerIconPosition(engine::Ref<Currency> currency,
                                                       engine::Vector3& position) const {
    for (const auto& container : currencyUIContainer) {
        if (container && container->currencyCost.currency == currency) {
            position = container->IconPosition();
            return true;
        }
    }
    // The position is overwritten on failure too, so callers must go by the answer, as GetPosition
    // does when it falls back to its own start position.
    position = engine::kZero;
    return false;
}

engine::Vector3 ExchangeCurrencyHandler::GetPosition(engine::Vector3 position, engine::Ref<Currency> currency) const {
    engine::Vector3 icon;
    return GetContainerIconPosition(currency, icon) ? icon : position;
}

}  // namespace game
