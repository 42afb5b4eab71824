#pragma once

namespace game {

/// How a price is paid: from a currency's total, by watching rewarded ads, or either way.
enum class CostType { Currency, Rewarded, Both };

}  // namespace game
