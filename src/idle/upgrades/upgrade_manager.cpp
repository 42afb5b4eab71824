/*
 * Loads the saved levels and the remote ladders when the instance registers, moves outdated saves
 * up, and then answers lookups from that state. Purchases come back through Upgrade, which stores
 * them. Questions about replaced upgrades and visible rows are passed to the two handlers.
 */
#include "idle/upgrades/upgrade_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/save_store.h"
#include "foundation/remote/remote_manager.h"
#include "idle/upgrades/upgrade_handlers.h"

namespace game {

void UpgradeManager::RegisterInstance() {
    Singleton::RegisterInstance();
    _saveData = engine::SaveStore::LoadOrDefault(DataKey, engine::SaveStore::kDefaultFile, _saveData);
    // The remote ladders must be in place before MigrateSaves, which compares saves with them
    // through FindUpgradeContainer.
    _fetchedRemoteData = RemoteUpgradeDataFetcher::LoadData(idHolders, RemoteManager::Config().remoteUpgradeData);
    if (MigrateSaves()) engine::SaveStore::Save(DataKey, _saveData);
}

// Take old values 1, 2, 3 and a new ladder 1, 1.5, 2, 3. A save at level 1 with value 2 fits the
// old ladder but not the new one, which gives 1.5 there, so it moves to level 2. At the next load
// it fits the new ladder and stays put.
bool UpgradeManager::MigrateSaves() {
    bool isChanged = false;
    for (auto& [mainId, group] : _saveData) {
        for (auto& [upgradeId, saved] : group.collection) {
            // Matches by upgrade id alone, so one entry applies under whichever main id the
            // upgrade is saved.
            const auto added = std::ranges::find(firstStepsAdded, upgradeId, &UpgradeFirstStepAdded::upgradeId);
            if (added == firstStepsAdded.end()) continue;
            // Level 0 is the same on both ladders: nothing has been bought.
            if (saved.level < 1 || saved.level >= std::ssize(added->oldValues)) continue;
            // The range check above keeps this index inside oldValues. Values are floats, so they
            // are compared with a tolerance.
            if (std::abs(saved.value - added->oldValues[static_cast<std::size_t>(saved.level)]) > 1e-4f) continue;
            const UpgradeContainer* ladder = FindUpgradeContainer(mainId, upgradeId);
            // A save that fits the current ladder was made on it.
            if (!ladder || std::abs(ladder->GetValueByLevel(saved.level) - saved.value) <= 1e-4f) continue;

            // The cap keeps the level within the current ladder, and isMax is worked out again
            // from that ladder's length. The saved value is left as it is, since it is what
            // identified the step.
            saved.level = std::min(saved.level + 1, ladder->StepCount());
            saved.isMax = saved.level >= ladder->StepCount();
            isChanged = true;
        }
    }
    return isChanged;
}

const UpgradeContainer* UpgradeManager::FindUpgradeContainer(const std::string& mainId,
                                                             const std::string& upgradeId) const {
    if (const UpgradeContainerCollection* group = _fetchedRemoteData.Find(mainId)) {
        if (const UpgradeContainer* remote = group->upgrades.Find(upgradeId)) return remote;
    }
    for (const auto& upgrade : upgrades) {
        if (upgrade->baseIdContainer.MainID() == mainId && upgrade->baseIdContainer.UpgradeID() == upgradeId)
            return &upgrade->upgradeContainer;
    }
    return nullptr;
}

// A saved entry wins even when the remote ladder has changed since. Ids found nowhere give a
// default state, not an error.
UpgradeSaveData UpgradeManager::GetUpgradeSaveData(const BaseIdContainer& ids) const {
    if (const UpgradeSaveDataContainer* group = _saveData.Find(ids.MainID())) {
        if (const UpgradeSaveData* saved = group->collection.Find(ids.UpgradeID())) return *saved;
    }
    if (const UpgradeContainer* remote = TryGetRemoteUpgradeContainer(ids)) return {*remote, true};
    for (const auto& upgrade : upgrades) {
        if (BaseIdContainer::IsContainerEqual(upgrade->baseIdContainer, ids)) return {upgrade->upgradeContainer, true};
    }
    return {};
}

void UpgradeManager::Upgrade(const BaseIdContainer& ids, const UpgradeSaveData& data) {
    // Replaces the whole entry and hands the full map to the store on each call.
    _saveData[ids.MainID()].collection[ids.UpgradeID()] = data;
    engine::SaveStore::Save(DataKey, _saveData);
}

const UpgradeContainer* UpgradeManager::TryGetRemoteUpgradeContainer(const BaseIdContainer& ids) const {
    const UpgradeContainerCollection* group = _fetchedRemoteData.Find(ids.MainID());
    return group ? group->upgrades.Find(ids.UpgradeID()) : nullptr;
}

engine::Ref<UpgradeData> UpgradeManager::GetUpgradeData(const UpgradeData& upgradeData) const {
    // The handler must be assigned even when nothing is replaced; the base handler then answers
    // with an empty Ref.
    return upgradeDataHandler->GetUpgradeData(upgradeData);
}

const BaseIdContainer* UpgradeManager::GetIdContainer(const BaseIdContainer& ids) const {
    return upgradeDataHandler->GetUpgradeContainer(ids);
}

bool UpgradeManager::IsUpgradeAvailable(engine::Ref<UpgradeData> upgradeData) const {
    return upgradeViewActivityHandler->IsUpgradeAvailable(upgradeData);
}

}  // namespace game
