/*
 * Initialises the authored upgrade as the singleton registers, with the base registration first,
 * so that Instance is already set up when Init runs.
 */
#pragma once

#include "foundation/core/singleton.h"
#include "idle/economy/collect_capacity_upgrade.h"

namespace game {

/// Starts the game's one custom upgrade.
class CustomUpgradeController : public KelvoStudio::Singleton<CustomUpgradeController> {
public:
    // Authored.
    CollectCapacityUpgrade collectCapacityUpgrade;

    void Init() { collectCapacityUpgrade.Init(); }

private:
    void RegisterInstance() override {
        Singleton::RegisterInstance();
        Init();
    }
};

}  // namespace game
