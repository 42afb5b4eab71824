/*
 * Builds upgrade levels from remote data and makes unpaid copies of them for new records.
 */
#include "idle/economy/level_upgrade_list.h"

#include "engine/data/json.h"

namespace game {

IdleUpgradeSlot::IdleUpgradeSlot(const KelvoStudio::IdleRemoteItem& remoteItem, engine::Ref<Currency> currency) {
    // Set before CopyFrom, which keeps the present type when the remote level names none.
    cost.costType = CostType::Both;
    CopyFrom(remoteItem, currency);
    // For an ad price the remote cost is the number of rewards: a cost of 3 sets rewardAmount to
    // 3. CopyFrom alone does not do this.
    if (cost.costType == CostType::Rewarded) cost.rewardAmount = cost.amount;
}

void IdleUpgradeSlot::CopyFrom(const KelvoStudio::IdleRemoteItem& remoteItem, engine::Ref<Currency> currency) {
    cost.currency = currency;
    cost.amount = remoteItem.Cost.value_or(cost.amount);
    cost.costType = remoteItem.CostType.value_or(cost.costType);
    value = remoteItem.Value.value_or(value);
}

void IdleUpgradeSlot::Fields(engine::FieldList& f) {
    f("cost", cost);
    f("value", value);
}

void LevelUpgradeList::Fields(engine::FieldList& f) {
    f("list", list);
    f("level", level);
}

IdleLevelUpgrade::IdleLevelUpgrade(const KelvoStudio::IdleRemoteLevels& levels, engine::Ref<Currency> currency) {
    // The remote numbers are dropped; a slot's place in the list decides which level it prices.
    for (const auto& [number, remoteItem] : levels) list.emplace_back(remoteItem, currency);
}

IdleLevelUpgrade IdleLevelUpgrade::Unpaid() const {
    IdleLevelUpgrade copy = *this;
    for (IdleUpgradeSlot& slot : copy.list) slot = slot.Unpaid();
    return copy;
}

IdleLevelUpgradesWrapper IdleLevelUpgradesWrapper::Unpaid() const {
    IdleLevelUpgradesWrapper copy;
    for (const auto& [name, levels] : *this) copy.TryAdd(name, levels.Unpaid());
    return copy;
}

}  // namespace game
