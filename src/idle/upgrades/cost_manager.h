#pragma once

#include <functional>
#include <vector>

#include "foundation/core/singleton.h"
#include "idle/economy/cost.h"
#include "idle/upgrades/upgrade_data.h"
#include "shop/products/currency_pair_data.h"

namespace game {

enum class CostActionType { None, IdleInventory, RewardedAd };

/// Which currencies are paid in which way. Holders count by identity, not by their id.
class CostActionPair : public engine::Asset {
public:
    engine::OrderedMap<CostActionType, IdHolders> pairs;
};

/// Tests and pays the prices of upgrades.
class CostManager : public KelvoStudio::Singleton<CostManager> {
public:
    /// What can be bought may have changed.
    inline static engine::Event<> OnCurrencyUpdated;

    // Authored.
    engine::Ref<CostActionPair> costActionPair;

    bool CanBuy(const BaseValueContainer& price) const;
    /// True when all is paid, and the caller completes the purchase. An entry in ads answers false at once, and
    /// `successAction` runs when the ad succeeds.
    bool SpendCosts(const BaseValueContainer& price, const std::function<void()>& successAction) const;

    // For display. Lists lose their invalid entries, and an unknown currency shows as money.
    std::vector<CurrencyCost> ConvertCurrencyPair(const std::vector<CurrencyPair>& pairs) const;
    CurrencyCost ConvertCurrencyPair(const CurrencyPair& pair) const;
    std::vector<CurrencyCost> ConvertBaseTypeAmountPair(const BaseValueContainer& price) const;

    static bool AnyValid(const std::vector<CurrencyPair>& pairs);
    /// The first valid pair, or an empty one.
    static CurrencyPair GetValidCurrency(const std::vector<CurrencyPair>& pairs);

private:
    CostActionType GetActionTypeById(engine::Ref<IdHolder> id) const;
    static bool CanBuy(const IdHolder& id, float amount, CostActionType type);
    static bool SpendCost(const IdHolder& id, float amount, CostActionType type,
                          const std::function<void()>& successAction);
};

}  // namespace game
