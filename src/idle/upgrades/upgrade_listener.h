#pragma once

#include <vector>

#include "engine/world/component.h"
#include "idle/upgrades/upgrade_data.h"

namespace game {

class UpgradeController;

/// Mirrors the saved state of one upgrade. It loads once and misses purchases while disabled, so keep it active.
class UpgradeListener : public engine::Component {
public:
    engine::Event<> onUpgraded;

    // Authored.
    /// Loading may swap them for those of the upgrade's successor.
    game::BaseIdContainer baseIdContainer;

    const game::BaseIdContainer& BaseIdContainer() const { return baseIdContainer; }
    /// Loads at the first use.
    const UpgradeSaveData& SaveData();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadDefaultData();
    void OnUpgraded(UpgradeController& controller);

    bool _saveLoaded = false;
    UpgradeSaveData _saveData;
};

/// The listeners of one character, with one event for them all.
class UpgradeListenerContainer : public engine::Component {
public:
    engine::Event<> onUpgraded;

    // Authored.
    std::vector<engine::Ref<UpgradeListener>> upgradeListeners;

    /// The first listener with this upgrade id, or an empty Ref.
    engine::Ref<UpgradeListener> GetUpgradeListener(engine::Ref<IdHolder> holder) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Relay() { onUpgraded.Raise(); }
};

}  // namespace game
