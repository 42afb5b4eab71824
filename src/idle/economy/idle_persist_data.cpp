/*
 * Creates, binds and upgrades the saved records of buildings and characters. A new record copies
 * its stats and unpaid upgrade lists from the item, while a loaded one keeps its saved stats and
 * gets its prices back when the item is bound. An upgrade raises the level in the shared base, and
 * the derived class writes the bought value into the matching stat. Remote levels can then replace
 * a character's hire prices, so they have to be set after the item.
 */
#include "idle/economy/idle_persist_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/json.h"
#include "idle/economy/idle_inventory.h"

namespace game {

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::CreateFrom(engine::Ref<TItem> item) {
    // On a new record the upgrade lists are still empty here, so binding sets only the cost and
    // runs the hook; the loop below then adds the lists.
    SetIdleItem(item);
    id = item->id;
    for (const auto& [type, levels] : item->upgrades) {
        upgrades.TryAdd(std::string(engine::EnumName(type)), levels.Unpaid());
    }
    CopyValuesFrom(*item);
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::SetIdleItem(engine::Ref<TItem> item) {
    _idleItem = item;
    AssignNonSerializedValues();
    DidSetIdleItem();
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::AssignNonSerializedValues() {
    // An empty item has already replaced the former one when this throws, but cost and upgrades
    // are untouched.
    if (!_idleItem) throw std::invalid_argument("IdleItem is null.");
    cost.CopyFrom(_idleItem->cost);
    for (const auto& [type, authored] : _idleItem->upgrades) {
        IdleLevelUpgrade* own = GetUpgradeBy(type);
        // A list that the record lacks is not added here, so UpgradeLevel refuses that type for
        // this record.
        if (!own) continue;
        // Saved slots take the authored prices but keep their saved values. With 3 saved and 5
        // authored slots, slots 0 to 2 are repriced, and 3 and 4 are appended unpaid. Saved slots
        // beyond the authored count stay.
        for (int i = 0; i < authored.Count(); ++i) {
            if (i < own->Count()) {
                own->list[i].cost.CopyFrom(authored.list[i].cost);
            } else {
                own->list.push_back(authored.list[i].Unpaid());
            }
        }
    }
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::SetRemoteLevels(KelvoStudio::IdleRemoteLevels levels) {
    // Stored before the hook is called, because the hook reads them through RemoteLevels().
    _remoteLevels = std::move(levels);
    DidSetRemoteLevels();
}

template <class TItem, class TUpgradeType>
std::string IdlePersistData<TItem, TUpgradeType>::ToString() const {
    return fmt::format("id {0}, upgrades {1}", id, upgrades.size());
}

template <class TItem, class TUpgradeType>
IdleLevelUpgrade* IdlePersistData<TItem, TUpgradeType>::GetUpgradeBy(TUpgradeType type) {
    // Lists are found by the enumerator's name, so renaming an enumerator cuts saved records off
    // from their list.
    return upgrades.Find(engine::EnumName(type));
}

template <class TItem, class TUpgradeType>
std::pair<bool, IdleLevelUpgrade*> IdlePersistData<TItem, TUpgradeType>::UpgradeLevel(TUpgradeType type) {
    IdleLevelUpgrade* levels = GetUpgradeBy(type);
    // With 3 slots, level 2 may rise to 3, but level 3 has no next slot and is refused. The
    // returned list is null only if the record has none.
    if (!levels || !levels->NextUpgradeSlot()) return {false, levels};
    ++levels->level;
    return {true, levels};
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::Fields(engine::FieldList& f) {
    // Neither the item nor the remote levels are listed, so a loaded record has to be bound again
    // before IdleItem() returns anything.
    f("id", id);
    f("available", available);
    f("unlocked", unlocked);
    f("cost", cost);
    f("upgrades", upgrades);
}

// The template bodies are visible only here, so a record for another kind of item needs an
// instantiation here and its extern declaration in the header.
template class IdlePersistData<BuildingItem, BuildingUpgradeType>;
template class IdlePersistData<CharacterItem, CharacterUpgradeType>;

BuildingPersistData::BuildingPersistData(engine::Ref<BuildingItem> item) { CreateFrom(item); }

BuildingPersistData::BuildingPersistData(bool isAvailable, bool isUnlocked, engine::Ref<BuildingItem> item)
    : BuildingPersistData(item) {
    available = isAvailable;
    unlocked = isUnlocked;
}

void BuildingPersistData::CopyValuesFrom(const BuildingItem& item) {
    inputCapacity = item.inputCapacity;
    outputCapacity = item.outputCapacity;
    produceDuration = item.produceDuration;
}

std::pair<bool, IdleLevelUpgrade*> BuildingPersistData::UpgradeLevel(BuildingUpgradeType type) {
    const auto [success, levels] = IdlePersistData::UpgradeLevel(type);
    if (!success) return {false, levels};

    // The level has already risen, so the current slot is the one just bought, and it cannot be
    // null after a success.
    const float value = levels->CurrentUpgradeSlot()->value;
    switch (type) {
        case BuildingUpgradeType::ProduceDuration: produceDuration = value; break;
        // Capacities drop the fraction: a value of 7.9 gives 7.
        case BuildingUpgradeType::InputCapacity: inputCapacity = engine::TruncateToInt(value); break;
        case BuildingUpgradeType::OutputCapacity: outputCapacity = engine::TruncateToInt(value); break;
    }
    return {true, levels};
}

void BuildingPersistData::Fields(engine::FieldList& f) {
    IdlePersistData::Fields(f);
    f("inputCapacity", inputCapacity);
    f("outputCapacity", outputCapacity);
    f("produceDuration", produceDuration);
}

CharacterPersistData::CharacterPersistData(engine::Ref<CharacterItem> item) {
    CreateFrom(item);
    available = unlocked = true;
    // The player counts as hired from the start, so Price() begins at index 1 of the list.
    if (item.As<PlayerItem>()) buyCount = 1;
}

// Compares the price with the money total, whatever currency the cost names.
bool CharacterPersistData::CanBuy() const { return IdleInventory::CanBuy(Price()); }

int CharacterPersistData::Price() const {
    const bool isListed = buyCount >= 0 && buyCount < std::ssize(costAmounts);
    // With costAmounts {100, 250}, a buyCount of 1 costs 250, and a buyCount of 2 runs past the
    // list and falls back to cost.Fib(2). The Fibonacci flag bypasses the list altogether.
    return !isFibonacciIncrement && isListed ? costAmounts[buyCount] : cost.Fib(buyCount);
}

void CharacterPersistData::CopyValuesFrom(const CharacterItem& item) {
    collectCapacity = item.collectCapacity;
    movementSpeed = item.movementSpeed;
    stackDuration = item.stackDuration;
    mineSpeed = item.mineSpeed;
    mineCountdown = item.mineCountdown;
    stamina = item.stamina;
    power = item.power;
    income = item.income;
    cleanRadius = item.cleanRadius;
    costAmounts = item.costAmounts;
}

std::pair<bool, IdleLevelUpgrade*> CharacterPersistData::UpgradeLevel(CharacterUpgradeType type) {
    // The stat first, so that a type without one is refused before the level rises.
    IdleLevelUpgrade* levels = GetUpgradeBy(type);
    // At the last level, or without a list, no stat is touched and the base call below answers
    // false.
    if (const IdleUpgradeSlot* next = levels ? levels->NextUpgradeSlot() : nullptr) SetStat(type, next->value);
    return IdlePersistData::UpgradeLevel(type);
}

void CharacterPersistData::SetStat(CharacterUpgradeType type, float value) {
    switch (type) {
        case CharacterUpgradeType::CollectCapacity: collectCapacity = engine::TruncateToInt(value); return;
        case CharacterUpgradeType::MovementSpeed: movementSpeed = value; return;
        case CharacterUpgradeType::StackDuration: stackDuration = value; return;
        case CharacterUpgradeType::MineSpeed: mineSpeed = value; return;
        case CharacterUpgradeType::MineCountdown: mineCountdown = value; return;
        case CharacterUpgradeType::Stamina: stamina = value; return;
        case CharacterUpgradeType::Power: power = engine::TruncateToInt(value); return;
        case CharacterUpgradeType::Income: income = value; return;
        case CharacterUpgradeType::CleanRadius: cleanRadius = value; return;
        case CharacterUpgradeType::MineDamage: break;
    }
    // Each handled type returns from the switch, so only a type without a stat gets here.
    throw std::invalid_argument(fmt::format("type: a character has no stat for {}.", engine::EnumName(type)));
}

// Replaces the saved list as well as any prices from remote levels set earlier.
void CharacterPersistData::DidSetIdleItem() { costAmounts = IdleItem()->costAmounts; }

void CharacterPersistData::DidSetRemoteLevels() {
    // Level 1 carries the settings for the whole character. Without it the record keeps its own
    // flag, hire limit and prices.
    const KelvoStudio::IdleRemoteItem* first = RemoteLevels().Find(1);
    if (!first) return;
    isFibonacciIncrement = first->IsFibonacciIncrement.value_or(isFibonacciIncrement);
    totalCount = first->PurchaseCount.value_or(totalCount);

    costAmounts.clear();
    if (!isFibonacciIncrement) {
        // A level that names no cost takes the record's own amount: costs of 50 and none, with an
        // amount of 80, give {50, 80}.
        for (const auto& [number, level] : RemoteLevels()) costAmounts.push_back(level.Cost.value_or(cost.amount));
        return;
    }
    const CostType costType = first->CostType.value_or(cost.costType);
    // The list stays empty for this type. Price() still works, as it computes from cost while the
    // Fibonacci flag is set.
    if (costType == CostType::Both) return;
    // An unset ad count is taken as one, so the series does not start from zero.
    const int adCount = cost.rewardAmount != 0 ? cost.rewardAmount : 1;
    const int base = costType == CostType::Rewarded ? adCount : first->Cost.value_or(cost.amount);
    // Hires count from 0, so a totalCount of 3 fills entries 0, 1 and 2, and a totalCount of 0
    // leaves the list empty.
    for (int hire = 0; hire < totalCount; ++hire) costAmounts.push_back(Cost::Fib(base, hire));
}

void CharacterPersistData::Fields(engine::FieldList& f) {
    IdlePersistData::Fields(f);
    f("isFibonacciIncrement", isFibonacciIncrement);
    f("collectCapacity", collectCapacity);
    f("collectCapacityBack", collectCapacityBack);
    f("movementSpeed", movementSpeed);
    f("stackDuration", stackDuration);
    f("mineSpeed", mineSpeed);
    f("mineCountdown", mineCountdown);
    f("stamina", stamina);
    f("power", power);
    f("income", income);
    f("cleanRadius", cleanRadius);
    f("buyCount", buyCount);
    f("totalCount", totalCount);
    f("costAmounts", costAmounts);
}

}  // namespace game
