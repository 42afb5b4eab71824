#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "idle/upgrades/upgrade_data.h"

namespace game {

class UpgradeDataHandler;
class UpgradeViewActivityHandler;

/// Owns the saved level of every upgrade, and the remote ladders as they were when it was created.
class UpgradeManager : public KelvoStudio::Singleton<UpgradeManager> {
public:
    static constexpr char DataKey[] = "UpgradeData";

    // Authored.
    engine::Ref<UpgradeDataHandler> upgradeDataHandler;
    engine::Ref<UpgradeViewActivityHandler> upgradeViewActivityHandler;
    /// Every id that the remote ladders may name: main ids, upgrade ids and currencies.
    IdHolders idHolders;
    std::vector<engine::Ref<UpgradeData>> upgrades;

    /// The saved state, or else level 0 of the remote or authored ladder.
    UpgradeSaveData GetUpgradeSaveData(const BaseIdContainer& ids) const;
    /// Stores the state and saves.
    void Upgrade(const BaseIdContainer& ids, const UpgradeSaveData& data);
    /// Null when the remote configuration leaves the upgrade alone.
    const UpgradeContainer* TryGetRemoteUpgradeContainer(const BaseIdContainer& ids) const;

    /// The upgrade that has replaced this one, or an empty Ref.
    engine::Ref<UpgradeData> GetUpgradeData(const UpgradeData& upgradeData) const;
    /// The ids that have replaced these, or null.
    const BaseIdContainer* GetIdContainer(const BaseIdContainer& ids) const;
    /// Whether the upgrade's row is shown.
    bool IsUpgradeAvailable(engine::Ref<UpgradeData> upgradeData) const;

private:
    void RegisterInstance() override;

    engine::OrderedMap<std::string, UpgradeSaveDataContainer> _saveData;
    engine::OrderedMap<std::string, UpgradeContainerCollection> _fetchedRemoteData;
};

}  // namespace game
