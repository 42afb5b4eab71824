#pragma once

#include <string>

#include "engine/core/ref.h"
#include "idle/economy/cost_type.h"

namespace engine {
class FieldList;
}

namespace game {

class Currency;

/// The price of a building, a hire or one upgrade level, and how much of it is paid. Only the paid part is saved.
struct Cost {
    bool isFibonacciIncrement = false;
    CostType costType = CostType::Currency;
    engine::Ref<Currency> currency = {};
    int amount = 0;
    int paidAmount = 0;
    /// The price in rewarded ads.
    int rewardAmount = 0;
    int paidRewardAmount = 0;

    int RemainingAmount() const { return amount - paidAmount; }
    int RemainingRewardAmount() const { return rewardAmount - paidRewardAmount; }
    /// Takes the other's price and keeps what has been paid here.
    void CopyFrom(const Cost& other);
    /// The same price with nothing paid.
    Cost Unpaid() const;
    int Fib(int multiplier) const { return Fib(amount, multiplier); }
    /// How prices grow with each purchase: base + base x multiplier.
    static int Fib(int base, int multiplier);

    std::string ToString() const;
    void Fields(engine::FieldList& f);
};

/// An amount of one currency.
struct CurrencyCost {
    engine::Ref<Currency> currency = {};
    int cost = 0;

    bool IsValid() const { return cost > 0 && currency; }
};

struct CurrencyTypeAmountPair {
    std::string currencyId;
    int amount = 0;
};

}  // namespace game
