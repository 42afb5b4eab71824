#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "idle/economy/cost_type.h"
#include "idle/economy/upgrade_types.h"

namespace engine {
class FieldList;
}

namespace KelvoStudio {

enum class IdleRemotePropertyType {
    Buy,
    Hire,
    Capacity,
    InputCapacity,
    OutputCapacity,
    MovementSpeed,
    StackDuration,
    ProduceDuration,
    MineDamage,
    MineSpeed,
    MineCountdown,
    Stamina,
    Power,
};

/// How remote keys spell a property.
std::string RemoteWord(IdleRemotePropertyType type);

/// The remote values of one level. An absent one leaves the local value alone.
struct IdleRemoteItem {
    std::optional<bool> IsFibonacciIncrement;
    std::optional<int> Cost;
    std::optional<int> PurchaseCount;
    std::optional<game::CostType> CostType;
    std::optional<float> Value;

    std::string ToString() const;
    void Fields(engine::FieldList& f);
};

/// By level number.
using IdleRemoteLevels = engine::OrderedMap<int, IdleRemoteItem>;

/// The properties of one building or character.
struct IdleRemotePropertyDictionary : engine::OrderedMap<IdleRemotePropertyType, IdleRemoteLevels> {
    /// Adds the property if it is absent, and gives it the levels that `value` holds in place of its own.
    void TryAdd(IdleRemotePropertyType key, const IdleRemotePropertyDictionary& value);
};

/// By building or character id.
struct IdleRemoteItems : engine::OrderedMap<std::string, IdleRemotePropertyDictionary> {
    bool HasPropertyType(IdleRemotePropertyType type) const;
};

/// The conversions throw std::out_of_range for a value that has no counterpart.
namespace Extensions {

IdleRemotePropertyType ToPropertyType(game::CharacterUpgradeType characterUpgradeType);
IdleRemotePropertyType ToPropertyType(game::BuildingUpgradeType buildingUpgradeType);
game::CharacterUpgradeType ToCharacterUpgradeType(IdleRemotePropertyType propertyType);
game::BuildingUpgradeType ToBuildingUpgradeType(IdleRemotePropertyType propertyType);

/// Null when the id or its property is not listed.
const IdleRemoteLevels* TryGetPropertyLevels(const IdleRemoteItems& dict, std::string_view id,
                                             IdleRemotePropertyType type);

}  // namespace Extensions

}  // namespace KelvoStudio
