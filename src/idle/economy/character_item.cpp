/*
 * Rebuilds the price list with one equal step per hire: base 50 and three hires give 50, 100, 150.
 */
#include "idle/economy/character_item.h"

namespace game {

void CharacterItem::InitCostAmounts() {
    costAmounts.clear();
    if (cost.costType == CostType::Both) return;
    const int base = cost.costType == CostType::Rewarded ? cost.rewardAmount : cost.amount;
    for (int hire = 0; hire < purchaseCount; ++hire) costAmounts.push_back(Cost::Fib(base, hire));
}

}  // namespace game
