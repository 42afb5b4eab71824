/*
 * Tests and charges prices entry by entry, choosing the way of payment by the currency's place in
 * `costActionPair`. Inventory entries are paid on the spot, while a rewarded ad reports through a
 * callback. The conversions at the end serve display and charge nothing. Both steps skip uncharged
 * entries, so a price without any charged entry passes and costs nothing.
 */
#include "idle/upgrades/cost_manager.h"

#include <algorithm>

#include "idle/economy/idle_inventory.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "shop/ads/ads_manager.h"

namespace game {
namespace {

bool Lists(const IdHolders& ids, engine::Ref<IdHolder> id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// A remote price may name an unknown currency or a negative amount. Such an entry is neither shown nor charged.
bool IsCharged(const BaseTypeAmountPair& entry) { return entry.type && entry.amount >= 0; }

// Without a mediation adapter there is no ad to show, so this answers false.
bool IsRewardedAdReady() {
    const auto ads = OrbiskSDK::Orbisk::AdMediationAdapter();
    return ads && ads->IsRewardedAdReady();
}

}  // namespace

// Each listed way of paying an entry must be possible; the first that is not ends the test.
bool CostManager::CanBuy(const BaseValueContainer& price) const {
    for (const BaseTypeAmountPair& entry : price.values) {
        if (!IsCharged(entry)) continue;
        for (const auto& [type, ids] : costActionPair->pairs) {
            if (Lists(ids, entry.type) && !CanBuy(*entry.type, entry.amount, type)) return false;
        }
    }
    return true;
}

// Balances are not checked here, so call CanBuy first. `successAction` is not run for a price paid
// wholly from the inventory; the true result tells the caller to finish.
bool CostManager::SpendCosts(const BaseValueContainer& price, const std::function<void()>& successAction) const {
    // Find out first whether all can be paid, or the player would lose the earlier entries for nothing.
    const auto isUnpayable = [this](const BaseTypeAmountPair& entry) {
        return IsCharged(entry) && GetActionTypeById(entry.type) == CostActionType::None;
    };
    if (std::ranges::any_of(price.values, isUnpayable)) return false;

    for (const BaseTypeAmountPair& entry : price.values) {
        if (!IsCharged(entry)) continue;
        // An entry in ads starts its ad and answers false, which ends the loop; the purchase then
        // goes on in the callback.
        if (!SpendCost(*entry.type, entry.amount, GetActionTypeById(entry.type), successAction)) return false;
    }
    return true;
}

// The first way in map order that lists the holder wins. None doubles as the answer for a currency
// that no way lists.
CostActionType CostManager::GetActionTypeById(engine::Ref<IdHolder> id) const {
    for (const auto& [type, ids] : costActionPair->pairs) {
        if (Lists(ids, id)) return type;
    }
    return CostActionType::None;
}

bool CostManager::CanBuy(const IdHolder& id, float amount, CostActionType type) {
    if (type == CostActionType::RewardedAd) return IsRewardedAdReady();
    // Truncated in the same way as in SpendCost, so the amount tested is the amount charged: 2.9
    // counts as 2 in both.
    return type == CostActionType::IdleInventory && IdleInventory::CanBuy(engine::TruncateToInt(amount), id.id);
}

bool CostManager::SpendCost(const IdHolder& id, float amount, CostActionType type,
                            const std::function<void()>& successAction) {
    if (type == CostActionType::IdleInventory) {
        IdleInventory::SpendCurrency(engine::TruncateToInt(amount), id.id);
        return true;
    }
    if (type == CostActionType::RewardedAd) {
        // Captures a copy, because the callback may run after the caller's function object is
        // gone.
        AdsManager::Instance()->ShowRewardedAd([successAction](bool success) {
            if (success && successAction) successAction();
        });
    }
    return false;
}

std::vector<CurrencyCost> CostManager::ConvertCurrencyPair(const std::vector<CurrencyPair>& pairs) const {
    std::vector<CurrencyCost> costs;
    for (const CurrencyPair& pair : pairs) {
        if (pair.IsValid()) costs.push_back(ConvertCurrencyPair(pair));
    }
    return costs;
}

CurrencyCost CostManager::ConvertCurrencyPair(const CurrencyPair& pair) const {
    // The flag asks the inventory for its fallback, so an unknown id still yields a currency to
    // display.
    return {IdleInventory::GetCurrencyById(pair.currency, true), pair.amount};
}

std::vector<CurrencyCost> CostManager::ConvertBaseTypeAmountPair(const BaseValueContainer& price) const {
    std::vector<CurrencyCost> costs;
    for (const BaseTypeAmountPair& entry : price.values) {
        // Stricter than IsCharged: an amount of 0 is accepted there but not displayed here. The
        // check also guards the dereference of `type` below.
        if (!entry.IsValid()) continue;
        costs.push_back({IdleInventory::GetCurrencyById(entry.type->id, true), engine::TruncateToInt(entry.amount)});
    }
    return costs;
}

// Relies on a default CurrencyPair being invalid, since that is what GetValidCurrency returns when
// it finds none.
bool CostManager::AnyValid(const std::vector<CurrencyPair>& pairs) { return GetValidCurrency(pairs).IsValid(); }

CurrencyPair CostManager::GetValidCurrency(const std::vector<CurrencyPair>& pairs) {
    const auto found = std::ranges::find_if(pairs, &CurrencyPair::IsValid);
    return found == pairs.end() ? CurrencyPair() : *found;
}

}  // namespace game
