#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/ordered_map.h"

namespace engine {
class FieldList;
}

namespace game {

class BuildingItem;
class BuildingPersistData;
class CharacterItem;
class CharacterPersistData;
class Currency;
class IdleReferences;

// The records are shared: whoever holds one changes what the next save writes.
using CharacterRecords = engine::OrderedMap<std::string, std::shared_ptr<CharacterPersistData>>;
using BuildingRecords = engine::OrderedMap<std::string, std::shared_ptr<BuildingPersistData>>;

/// The inventory's state.
struct IdleData {
    inline static engine::Ref<IdleReferences> References;

    /// The saved form of the totals, and all that the inventory file holds.
    engine::OrderedMap<std::string, int> currencies;
    CharacterRecords characters;
    BuildingRecords buildings;
    engine::OrderedMap<engine::Ref<Currency>, int> currencyTotals;

    /// The state of a new game.
    static IdleData CreateState(IdleReferences& references);
    /// Joins what was loaded with the definitions and the remote configuration.
    void CombineDataAndConfigs();
    /// Gives a first record to each configured character that has none.
    void AddMissingCharacters();
    void CombineCharacterRemoteConfigs(CharacterPersistData* record);
    void CombineBuildingRemoteConfigs(BuildingPersistData* record);

    int GetCurrencyAmountBy(engine::Ref<Currency> currency) const;
    std::shared_ptr<CharacterPersistData> GetCharacterDataBy(engine::Ref<CharacterItem> item) const;
    std::shared_ptr<BuildingPersistData> GetBuildingDataBy(engine::Ref<BuildingItem> item) const;

    void AddCurrency(engine::Ref<Currency> currency) { currencyTotals.TryAdd(currency, 0); }
    /// The total stays between 0 and the largest int.
    void AddAmount(engine::Ref<Currency> currency, int delta);
    /// Copies the totals into their saved form.
    void Persist();
    void ClearAll() { currencyTotals.clear(); }

    void Fields(engine::FieldList& f);
};

}  // namespace game
