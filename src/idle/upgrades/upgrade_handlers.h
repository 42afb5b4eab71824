#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"
#include "idle/upgrades/upgrade_data.h"

namespace game {

/// Tells the upgrade manager which upgrades have been replaced by others. This base replaces none.
class UpgradeDataHandler : public engine::Component {
public:
    virtual engine::Ref<UpgradeData> GetUpgradeData(const UpgradeData& /*upgradeData*/) const { return {}; }
    virtual const BaseIdContainer* GetUpgradeContainer(const BaseIdContainer& /*ids*/) const { return nullptr; }
};

struct SceneUpgradePair {
    SceneType sceneType = SceneType::Dig;
    engine::Ref<UpgradeData> main;
    engine::Ref<UpgradeData> replace;
};

/// Swaps upgrades for their successors once a level is unlocked.
class LevelUnlockUpgradeDataHandler : public UpgradeDataHandler {
public:
    // Authored.
    std::vector<SceneUpgradePair> pairs;

    engine::Ref<UpgradeData> GetUpgradeData(const UpgradeData& upgradeData) const override;
    const BaseIdContainer* GetUpgradeContainer(const BaseIdContainer& ids) const override;

private:
    const SceneUpgradePair* FindPair(const BaseIdContainer& ids) const;
};

/// Tells the upgrade manager whose rows are shown. This base shows all.
class UpgradeViewActivityHandler : public engine::Component {
public:
    virtual bool IsUpgradeAvailable(engine::Ref<UpgradeData> /*upgradeData*/) const { return true; }
};

struct SceneContainerPair {
    SceneType sceneType = SceneType::Dig;
    engine::Ref<UpgradeData> upgradeData;
    bool levelUnlockedState = false;
    bool levelLockedState = false;
};

/// Shows or hides rows by whether a level is unlocked.
class LevelUpgradeViewActivityHandler : public UpgradeViewActivityHandler {
public:
    // Authored.
    std::vector<SceneContainerPair> pairs;

    bool IsUpgradeAvailable(engine::Ref<UpgradeData> upgradeData) const override;
};

}  // namespace game
