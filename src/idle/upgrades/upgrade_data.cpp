/*
 * Builds upgrade ladders from their light remote form and answers which value and price belong to
 * a level. Ids in the remote data are resolved against a list of holders. Save data is derived
 * from a ladder, one level at a time, and stores the value beside the level.
 */
#include "idle/upgrades/upgrade_data.h"

#include <algorithm>

#include "engine/data/json.h"

namespace game {

bool BaseIdContainer::IsContainerEqual(const BaseIdContainer& c1, const BaseIdContainer& c2) {
    return IdHolder::IsIdHolderEqual(c1.mainID, c2.mainID) && IdHolder::IsIdHolderEqual(c1.upgradeID, c2.upgradeID);
}

// `amount` reads `type`, which works because `type` is declared, and so initialised, first. An
// unknown currency leaves an entry with no type and amount 0.
BaseTypeAmountPair::BaseTypeAmountPair(const IdHolders& idHolders, const LightTypeAmountPair& pair)
    : type(IdHolder::GetIdHolder(idHolders, pair.type)), amount(type ? pair.amount : 0) {}

BaseValueContainer::BaseValueContainer(const IdHolders& idHolders, const LightValueContainer& container) {
    for (const LightTypeAmountPair& pair : container.values) values.emplace_back(idHolders, pair);
}

BaseExchangeData::BaseExchangeData(const IdHolders& idHolders, const LightCostValueData& data)
    : value(data.value), costs(idHolders, data.costs) {}

UpgradeContainer::UpgradeContainer(const IdHolders& idHolders, const LightUpgradeContainer& container)
    : value(container.value) {
    for (const LightCostValueData& step : container.upgrades) exchanges.emplace_back(idHolders, step);
}

// With steps worth 5, 8 and 12, level 1 gives 5, level 3 gives 12, and level 7 is held at 12.
float UpgradeContainer::GetValueByLevel(int level) const {
    if (level <= 0 || exchanges.empty()) return value;
    return exchanges[std::min(level, StepCount()) - 1].value;
}

BaseValueContainer UpgradeContainer::Costs(int level) const {
    if (exchanges.empty()) return {};
    // The upper bound would be -1 for an empty ladder, which the return above rules out.
    return exchanges[std::clamp(level, 0, StepCount() - 1)].costs;
}

void UpgradeContainer::ReplaceCostsWith(const BaseValueContainer& cost) {
    for (BaseExchangeData& step : exchanges) step.ReplaceCostsWith(cost);
}

UpgradeSaveData::UpgradeSaveData(const UpgradeContainer& container, bool setMax)
    : value(container.value), isMax(setMax && container.exchanges.empty()) {}

// Inside the initialisers, `level` is the member already raised by one, so the value and isMax
// describe the new level. This depends on `level` being declared first.
UpgradeSaveData::UpgradeSaveData(const UpgradeSaveData& data, const UpgradeContainer& container)
    : level(data.level + 1), value(container.GetValueByLevel(level)), isMax(level >= container.StepCount()) {}

void UpgradeSaveData::Fields(engine::FieldList& f) {
    f("level", level);
    f("value", value);
    f("isMax", isMax);
    f("progress", progress);
}

void UpgradeSaveDataContainer::Fields(engine::FieldList& f) { f("collection", collection); }

engine::OrderedMap<std::string, UpgradeContainerCollection> RemoteUpgradeDataFetcher::LoadData(
    const IdHolders& idHolders, const RemoteUpgradeData& remote) {
    engine::OrderedMap<std::string, UpgradeContainerCollection> ladders;
    for (const auto& [mainId, group] : remote.data) {
        // A group with an unknown main id is dropped with all its upgrades; an unknown upgrade id
        // below drops just that ladder.
        if (!IdHolder::GetIdHolder(idHolders, mainId)) continue;
        // Creates the group's entry up front, so a known main id keeps an empty collection when
        // none of its upgrades are known.
        UpgradeContainerCollection& collection = ladders[mainId];
        for (const auto& [upgradeId, ladder] : group.upgrades) {
            if (!IdHolder::GetIdHolder(idHolders, upgradeId)) continue;
            collection.upgrades.TryAdd(upgradeId, UpgradeContainer(idHolders, ladder));
        }
    }
    return ladders;
}

}  // namespace game
