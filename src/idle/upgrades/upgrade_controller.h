#pragma once

#include <optional>
#include <vector>

#include "foundation/core/singleton.h"
#include "idle/upgrades/upgrade_data.h"

namespace game {

/// Presents and buys one upgrade. Several controllers of one upgrade (the HUD's panel and a reward's, say) follow each
/// other: a level taken through one is seen by the others, and is never saved over by them.
class UpgradeController : public engine::Component {
public:
    inline static engine::Event<UpgradeController&> OnUpgraded;
    engine::Event<> onUpgraded;
    /// Follows the other two when the level was paid for by an ad.
    engine::Event<> onAdPaid;

    // Authored.
    /// Loading may swap it for its successor.
    engine::Ref<game::UpgradeData> upgradeData;

    /// Call it before reading a controller whose object may never have been active.
    void LoadData();

    engine::Ref<game::UpgradeData> UpgradeData() const { return upgradeData; }
    /// This controller's own copy of the ladder in force.
    game::UpgradeContainer& UpgradeContainer() { return _upgradeContainer; }
    const UpgradeSaveData& SaveData() const { return _saveData; }
    int Level() const { return _saveData.level; }
    int UpgradeCount() const { return _upgradeContainer.StepCount(); }
    float CurrentValue() const { return _upgradeContainer.GetValueByLevel(Level()); }
    // Both are empty at the maximum.
    std::optional<float> NextValue() const;
    std::optional<BaseValueContainer> Costs() const;

    bool CanBuy() const;
    /// Pays for the next level and takes it. A price in ads answers false, and the level follows when the ad succeeds.
    bool Upgrade();
    /// Takes a level for free, also beyond the maximum.
    void ForceUpgrade();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Another controller took a level: this one reads the saved state again if it is of the same upgrade.
    void OnAnyUpgraded(UpgradeController& upgraded);
    void ReloadSaveData();

    game::UpgradeContainer _upgradeContainer;
    UpgradeSaveData _saveData;
    bool _initialized = false;
};

/// The upgrades on sale in a level.
class UpgradeControllerContainer : public KelvoStudio::Singleton<UpgradeControllerContainer> {
public:
    // Authored.
    std::vector<engine::Ref<UpgradeController>> upgradeControllers;

    /// Lists every controller of the loaded scenes, active or not.
    void FindUpgradeControllers();
    /// The lowest price in this currency among the next steps, or 0 when none is paid in it.
    float GetValueWithLowestCost(engine::Ref<IdHolder> currency) const;
};

}  // namespace game
