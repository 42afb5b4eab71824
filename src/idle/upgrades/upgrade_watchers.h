#pragma once

#include <vector>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace game {

class GameStateInvoker;
class UpgradeController;

/// Lights a marker while any of its upgrades can be bought.
class UpgradeAvailableChecker : public engine::Component {
public:
    // Authored.
    ToggleStarterPack buyActivity;
    std::vector<engine::Ref<UpgradeController>> upgrades;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Evaluate();
};

/// Raises a flag once all of its upgrades are at their maximum.
class UpgradesMaxController : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<UpgradeController>> upgradeControllers;
    engine::Ref<GameStateInvoker> gameStateInvoker;

private:
    void OnEnable() override;
    void OnStart() override { TryInvoke(); }
    void OnDisable() override { StopListening(); }
    void TryInvoke();
    void StopListening();
};

}  // namespace game
