#include "idle/upgrades/upgrade_manager.h"

#include "engine/storage/save_store.h"
#include "foundation/remote/remote_manager.h"
#include "idle/upgrades/upgrade_handlers.h"

namespace game {

void UpgradeManager::RegisterInstance() {
    Singleton::RegisterInstance();
    _saveData = engine::SaveStore::LoadOrDefault(DataKey, engine::SaveStore::kDefaultFile, _saveData);
    _fetchedRemoteData = RemoteUpgradeDataFetcher::LoadData(idHolders, RemoteManager::Config().remoteUpgradeData);
}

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
    _saveData[ids.MainID()].collection[ids.UpgradeID()] = data;
    engine::SaveStore::Save(DataKey, _saveData);
}

const UpgradeContainer* UpgradeManager::TryGetRemoteUpgradeContainer(const BaseIdContainer& ids) const {
    const UpgradeContainerCollection* group = _fetchedRemoteData.Find(ids.MainID());
    return group ? group->upgrades.Find(ids.UpgradeID()) : nullptr;
}

engine::Ref<UpgradeData> UpgradeManager::GetUpgradeData(const UpgradeData& upgradeData) const {
    return upgradeDataHandler->GetUpgradeData(upgradeData);
}

const BaseIdContainer* UpgradeManager::GetIdContainer(const BaseIdContainer& ids) const {
    return upgradeDataHandler->GetUpgradeContainer(ids);
}

bool UpgradeManager::IsUpgradeAvailable(engine::Ref<UpgradeData> upgradeData) const {
    return upgradeViewActivityHandler->IsUpgradeAvailable(upgradeData);
}

}  // namespace game
