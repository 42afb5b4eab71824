/*
 * Pays a bag's value in whole money, as coins flying from the show point when there is a floater
 * and straight into the inventory otherwise. The claim tasks run only after the coins' flight
 * time, on either path.
 */
#include "shop/rewards/money_bag/money_bag_reward_world.h"

#include "engine/world/transform.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/remote/remote_manager.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "presentation/currency/currency_floater.h"

namespace game {

bool MoneyBagRewardWorld::CanShow() {
    return !RemoteManager::Config().moneyBagData.valueAssetPair.empty() && RewardItemWorld::CanShow();
}

// The coins credit the money as they land; a quit before then credits what is still in the air.
engine::Routine MoneyBagRewardWorld::EarnRewardRoutine() {
    // The fraction is dropped, so a value below 1 pays nothing, though the wait and the claim
    // tasks still follow.
    const int amount = engine::TruncateToInt(ItemValue());
    const engine::Vector3 from = ShowPoint().Position();
    if (amount > 0 && MenuManager::HasInstance() && MenuManager::Instance()->currencyFloater) {
        MenuManager::Instance()->currencyFloater->EarnCurrencyAtWorldPoint(IdleInventory::References().moneyCurrency,
                                                                           from, amount);
    } else if (amount > 0) {
        IdleInventory::EarnMoney(amount);
    }
    co_await engine::Seconds(kClaimDuration);
    ExecuteClaimTasks();
}

}  // namespace game
