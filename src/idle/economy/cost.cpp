/*
 * Keeps a price apart from what has been paid on it: copying moves just the price, and saving
 * writes just the paid amounts.
 */
#include "idle/economy/cost.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/math/math.h"

namespace game {

void Cost::CopyFrom(const Cost& other) {
    isFibonacciIncrement = other.isFibonacciIncrement;
    costType = other.costType;
    currency = other.currency;
    amount = other.amount;
    rewardAmount = other.rewardAmount;
}

Cost Cost::Unpaid() const {
    Cost copy;
    copy.CopyFrom(*this);
    return copy;
}

// Growth is linear: base 100 with multiplier 3 gives 400. The arithmetic runs in double, since the
// int product could overflow.
int Cost::Fib(int base, int multiplier) { return engine::TruncateToInt(base + static_cast<double>(base) * multiplier); }

std::string Cost::ToString() const {
    return fmt::format("{0}: Paid {1} in amount of {2}, remaining {3}", "currency", paidAmount, amount,
                       RemainingAmount());
}

void Cost::Fields(engine::FieldList& f) {
    f("paidAmount", paidAmount);
    f("paidRewardAmount", paidRewardAmount);
}

}  // namespace game
