#pragma once

#include <string>
#include <vector>

#include "foundation/remote/idle_remote_data.h"
#include "idle/economy/cost.h"

namespace game {

/// One level of a building's or character's upgrade: its price, and the stat's value once it is bought.
struct IdleUpgradeSlot {
    Cost cost;
    float value = 0;

    IdleUpgradeSlot() = default;
    IdleUpgradeSlot(Cost price, float statValue) : cost(price), value(statValue) {}
    IdleUpgradeSlot(const KelvoStudio::IdleRemoteItem& remoteItem, engine::Ref<Currency> currency);

    /// Takes the values that the remote level names.
    void CopyFrom(const KelvoStudio::IdleRemoteItem& remoteItem, engine::Ref<Currency> currency);
    /// A copy with nothing paid.
    IdleUpgradeSlot Unpaid() const { return {cost.Unpaid(), value}; }
    void Fields(engine::FieldList& f);
};

struct LevelUpgradeList {
    /// Slot k prices and values level k + 1.
    std::vector<IdleUpgradeSlot> list;
    /// The number of levels bought.
    int level = 0;

    int Count() const { return static_cast<int>(list.size()); }
    bool IsMaxLevel() const { return level == Count(); }
    /// Null at level 0.
    IdleUpgradeSlot* CurrentUpgradeSlot() { return SlotAt(level - 1); }
    /// Null at the last level.
    IdleUpgradeSlot* NextUpgradeSlot() { return SlotAt(level); }
    void Fields(engine::FieldList& f);

private:
    IdleUpgradeSlot* SlotAt(int index) { return index >= 0 && index < Count() ? &list[index] : nullptr; }
};

struct IdleLevelUpgrade : LevelUpgradeList {
    IdleLevelUpgrade() = default;
    IdleLevelUpgrade(const KelvoStudio::IdleRemoteLevels& levels, engine::Ref<Currency> currency);

    /// A copy at the same level with nothing paid in any slot.
    IdleLevelUpgrade Unpaid() const;
};

/// A record's level lists, by the name of their upgrade type.
struct IdleLevelUpgradesWrapper : engine::OrderedMap<std::string, IdleLevelUpgrade> {
    /// A copy with nothing paid in any slot.
    IdleLevelUpgradesWrapper Unpaid() const;
};

}  // namespace game
