/*
 * Joins currency totals and character and building records with their definitions and the remote
 * configuration. CreateState sets References, on which the other steps rely, and builds the
 * starting state; CombineDataAndConfigs then lays loaded totals over it, attaches definitions to
 * records and merges remote levels. Totals exist twice: currencyTotals is what changes in play,
 * and Persist copies it into currencies, the form that Fields saves.
 */
#include "idle/economy/idle_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "foundation/remote/remote_config_data.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/idle_references.h"

namespace game {
namespace {

using KelvoStudio::IdleRemotePropertyType;

/// Remote levels overwrite the slots that exist and may add the next one; a level after a gap is ignored.
void MergeLevels(IdleLevelUpgrade& own, const KelvoStudio::IdleRemoteLevels& levels, engine::Ref<Currency> currency) {
    // Level numbers start at 1 and list slots at 0. With two own levels, remote level 2 overwrites
    // list[1], level 3 is appended, and a level 5 right after it is dropped because 4 would be
    // next. Count() is read anew each time, so several levels can be appended in a row.
    for (const auto& [number, remoteItem] : levels) {
        if (number < 1) continue;
        if (number <= own.Count()) {
            own.list[number - 1].CopyFrom(remoteItem, currency);
        } else if (number == own.Count() + 1) {
            own.list.emplace_back(remoteItem, currency);
        }
    }
}

/// Answers whether the record had a remote entry and all of it was merged. What came before an error stays.
template <class Record, class UpgradeType>
bool MergeRemote(Record* record, const KelvoStudio::IdleRemoteItems& remoteItems, IdleRemotePropertyType priceProperty,
                 UpgradeType (*toUpgradeType)(IdleRemotePropertyType)) {
    // A null record is treated like one without a remote entry.
    const auto* properties = record ? remoteItems.Find(record->id) : nullptr;
    if (!properties) return false;
    try {
        for (const auto& [property, levels] : *properties) {
            // The price property belongs to the record itself and is no upgrade, so it is handled
            // before toUpgradeType sees it.
            if (property == priceProperty) {
                record->SetRemoteLevels(levels);
                continue;
            }
            const UpgradeType type = toUpgradeType(property);
            const engine::Ref<Currency> currency = record->IdleItem()->cost.currency;
            // An upgrade the record already has is merged level by level; one it lacks is added
            // whole, under the name of its enum value.
            if (IdleLevelUpgrade* own = record->GetUpgradeBy(type)) {
                MergeLevels(*own, levels, currency);
            } else {
                record->upgrades.TryAdd(std::string(engine::EnumName(type)), IdleLevelUpgrade(levels, currency));
            }
        }
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("The remote values of {} were taken only in part: {}", record->id, error.what());
        // The false result also stops CombineCharacterRemoteConfigs from passing a half-merged
        // record on to the mutual characters.
        return false;
    }
}

template <class Records>
typename Records::mapped_type FindRecord(const Records& records, engine::Ref<IdleItem> item) {
    const auto* record = item ? records.Find(item->id) : nullptr;
    return record ? *record : nullptr;
}

}  // namespace

IdleData IdleData::CreateState(IdleReferences& references) {
    References = references;
    IdleData state;
    for (const auto& currency : references.currencies) state.AddCurrency(currency);
    state.AddMissingCharacters();
    return state;
}

void IdleData::AddMissingCharacters() {
    for (const auto& item : References->characters) {
        // Existing records are kept, so the call can be repeated without resetting progress. Empty
        // entries in the list are skipped.
        if (item && !GetCharacterDataBy(item)) characters[item->id] = std::make_shared<CharacterPersistData>(item);
    }
}

void IdleData::CombineDataAndConfigs() {
    for (const auto& currency : References->currencies) {
        // A currency without a stored value keeps its present total, and a negative stored value
        // becomes 0.
        if (const int* stored = currencies.Find(currency->id)) currencyTotals[currency] = std::max(*stored, 0);
    }
    for (const auto& item : References->characters) {
        if (const auto record = GetCharacterDataBy(item)) {
            // The definition must be attached before the merge, which reads the upgrade currency
            // through IdleItem().
            record->SetIdleItem(item);
            CombineCharacterRemoteConfigs(record.get());
        }
    }
    for (const auto& item : References->buildings) {
        if (const auto record = GetBuildingDataBy(item)) {
            record->SetIdleItem(item);
            CombineBuildingRemoteConfigs(record.get());
        }
    }
}

void IdleData::CombineCharacterRemoteConfigs(CharacterPersistData* record) {
    const bool merged = MergeRemote(record, KelvoStudio::RemoteConfigData::Configs().characters,
                                    IdleRemotePropertyType::Hire, KelvoStudio::Extensions::ToCharacterUpgradeType);
    // A character without a remote entry stops here too, which leaves the upgrades of its mutual
    // characters as they are.
    if (!merged || !record->IdleItem()) return;
    for (const auto& mutualItem : record->IdleItem()->mutualItems) {
        // The mutual record's upgrades are replaced as a whole, not merged level by level.
        if (const auto mutual = GetCharacterDataBy(mutualItem)) mutual->upgrades = record->upgrades.Unpaid();
    }
}

void IdleData::CombineBuildingRemoteConfigs(BuildingPersistData* record) {
    MergeRemote(record, KelvoStudio::RemoteConfigData::Configs().buildings, IdleRemotePropertyType::Buy,
                KelvoStudio::Extensions::ToBuildingUpgradeType);
}

int IdleData::GetCurrencyAmountBy(engine::Ref<Currency> currency) const {
    const int* total = currencyTotals.Find(currency);
    return total ? *total : 0;
}

std::shared_ptr<CharacterPersistData> IdleData::GetCharacterDataBy(engine::Ref<CharacterItem> item) const {
    return FindRecord(characters, item);
}

std::shared_ptr<BuildingPersistData> IdleData::GetBuildingDataBy(engine::Ref<BuildingItem> item) const {
    return FindRecord(buildings, item);
}

void IdleData::AddAmount(engine::Ref<Currency> currency, int delta) {
    // A total without a currency would break every later save.
    if (!currency) throw std::invalid_argument("An amount needs a currency.");
    int& total = currencyTotals[currency];
    // The sum is made in double because int addition could overflow before the limit applies. A
    // total of 30 with a delta of -50 ends at 0.
    total = std::max(engine::TruncateToInt(static_cast<double>(total) + delta), 0);
    Persist();
}

void IdleData::Persist() {
    // Overwrites entries by id and removes none, so a stored currency that has no total here keeps
    // its saved value.
    for (const auto& [currency, total] : currencyTotals) currencies[currency->id] = total;
}

void IdleData::Fields(engine::FieldList& f) { f("currencies", currencies); }

}  // namespace game
