#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "idle/upgrades/upgrade_data.h"

namespace game {

class UpgradeDataHandler;
class UpgradeViewActivityHandler;

/// An upgrade whose ladder was given a new first step after players had saved their levels. A save that still
/// holds the old ladder's value at its level is one level behind: it is moved up a level, where the new ladder gives
/// the value that it had.
struct UpgradeFirstStepAdded {
    std::string upgradeId;
    /// The value at each level of the old ladder, from level 0.
    std::vector<float> oldValues;
};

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
    /// Saves to bring up to date when they are loaded.
    std::vector<UpgradeFirstStepAdded> firstStepsAdded;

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
    /// Moves the saves of older ladders up to the current ones; true when any moved.
    bool MigrateSaves();
    /// The remote ladder, or else the authored one; null when there is neither.
    const UpgradeContainer* FindUpgradeContainer(const std::string& mainId, const std::string& upgradeId) const;

    engine::OrderedMap<std::string, UpgradeSaveDataContainer> _saveData;
    engine::OrderedMap<std::string, UpgradeContainerCollection> _fetchedRemoteData;
};

}  // namespace game
