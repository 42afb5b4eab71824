/*
 * Converts between remote properties and the upgrade types of characters and buildings, and finds
 * and prints remote values. Two constant tables list the counterparts, and PairWith can search
 * either table from either side, so each table serves both directions. A lookup goes from the id
 * of a building or character to a property and then to its levels. A conversion without a
 * counterpart throws, while a failed lookup gives null.
 */
#include "foundation/remote/idle_remote_data.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/data/json.h"

namespace KelvoStudio {
namespace {

using game::BuildingUpgradeType;
using game::CharacterUpgradeType;
using Property = IdleRemotePropertyType;

// One row of a table. PairWith takes a pointer to one of the two members as the column to search.
template <class Upgrade>
struct Counterparts {
    Property property;
    Upgrade upgrade;
};
using CharacterPair = Counterparts<CharacterUpgradeType>;
using BuildingPair = Counterparts<BuildingUpgradeType>;

// A value may stand only once in each column, as the search stops at the first match. Buy and Hire
// are in neither table, so converting them throws.
constexpr CharacterPair kCharacterPairs[] = {
    {Property::Capacity, CharacterUpgradeType::CollectCapacity},
    {Property::MovementSpeed, CharacterUpgradeType::MovementSpeed},
    {Property::StackDuration, CharacterUpgradeType::StackDuration},
    {Property::MineDamage, CharacterUpgradeType::MineDamage},
    {Property::MineSpeed, CharacterUpgradeType::MineSpeed},
    {Property::MineCountdown, CharacterUpgradeType::MineCountdown},
    {Property::Stamina, CharacterUpgradeType::Stamina},
    {Property::Power, CharacterUpgradeType::Power},
};

constexpr BuildingPair kBuildingPairs[] = {
    {Property::InputCapacity, BuildingUpgradeType::InputCapacity},
    {Property::OutputCapacity, BuildingUpgradeType::OutputCapacity},
    {Property::ProduceDuration, BuildingUpgradeType::ProduceDuration},
};

template <class Pair, size_t Count, class Value>
const Pair& PairWith(const Pair (&pairs)[Count], Value Pair::*side, Value value, const char* argument) {
    // With &CharacterPair::property and Capacity, for example, this stops at the row whose upgrade
    // is CollectCapacity; the caller then reads that other member.
    const Pair* pair = std::ranges::find(pairs, value, side);
    if (pair == std::end(pairs))
        throw std::out_of_range(fmt::format("{} is out of range: {}", argument, engine::EnumName(value)));
    return *pair;
}

template <class T>
std::string TextOf(const std::optional<T>& value) {
    // An absent value prints as nothing after its label.
    if (!value) return {};
    if constexpr (std::is_enum_v<T>) {
        return std::string(engine::EnumName(*value));
    } else if constexpr (std::is_same_v<T, bool>) {
        // Needs its own branch, since fmt would write a bool in lower case.
        return *value ? "True" : "False";
    } else {
        return fmt::to_string(*value);
    }
}

}  // namespace

std::string RemoteWord(IdleRemotePropertyType type) {
    // Power keeps its capital; the others are in snake case, so MineDamage becomes mine_damage.
    return type == Property::Power ? "Power" : engine::ToSnakeCase(engine::EnumName(type));
}

std::string IdleRemoteItem::ToString() const {
    return fmt::format("IsFibonacciIncrement: {}, Cost: {}, CostType: {}, Value: {}", TextOf(IsFibonacciIncrement),
                       TextOf(Cost), TextOf(CostType), TextOf(Value));
}

void IdleRemotePropertyDictionary::TryAdd(IdleRemotePropertyType key, const IdleRemotePropertyDictionary& value) {
    // Looked up before the loop, so an empty `value` still adds the key, and leaves any levels it
    // already had.
    IdleRemoteLevels& levels = (*this)[key];
    for (const auto& [type, newLevels] : value) levels = newLevels;
}

bool IdleRemoteItems::HasPropertyType(IdleRemotePropertyType type) const {
    return std::ranges::any_of(*this, [type](const auto& entry) { return entry.second.contains(type); });
}

IdleRemotePropertyType Extensions::ToPropertyType(CharacterUpgradeType characterUpgradeType) {
    return PairWith(kCharacterPairs, &CharacterPair::upgrade, characterUpgradeType, "characterUpgradeType").property;
}

IdleRemotePropertyType Extensions::ToPropertyType(BuildingUpgradeType buildingUpgradeType) {
    return PairWith(kBuildingPairs, &BuildingPair::upgrade, buildingUpgradeType, "buildingUpgradeType").property;
}

CharacterUpgradeType Extensions::ToCharacterUpgradeType(IdleRemotePropertyType propertyType) {
    return PairWith(kCharacterPairs, &CharacterPair::property, propertyType, "propertyType").upgrade;
}

BuildingUpgradeType Extensions::ToBuildingUpgradeType(IdleRemotePropertyType propertyType) {
    return PairWith(kBuildingPairs, &BuildingPair::property, propertyType, "propertyType").upgrade;
}

const IdleRemoteLevels* Extensions::TryGetPropertyLevels(const IdleRemoteItems& dict, std::string_view id,
                                                         IdleRemotePropertyType type) {
    // The first miss ends the search, so an unknown id never reaches the property lookup.
    const IdleRemotePropertyDictionary* properties = dict.Find(id);
    return properties ? properties->Find(type) : nullptr;
}

void IdleRemoteItem::Fields(engine::FieldList& f) {
    f("IsFibonacciIncrement", IsFibonacciIncrement);
    f("Cost", Cost);
    f("PurchaseCount", PurchaseCount);
    f("CostType", CostType);
    f("Value", Value);
}

}  // namespace KelvoStudio
