#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace game {

class Building;
class GameStateInvoker;

/// Watches the buildings of one level, and raises a flag once all of them are unlocked.
class BuildingManager : public KelvoStudio::Singleton<BuildingManager> {
public:
    BuildingManager() { dontDestroy = false; }

    // Authored.
    std::vector<engine::Ref<Building>> buildings;
    engine::Ref<GameStateInvoker> allBuildingsUnlockedInvoker;

    const std::vector<engine::Ref<Building>>& Buildings() const { return buildings; }
    void FindBuildings();
    void TryInvokeUnlockState();
    /// What is left to pay for the cheapest building on offer; 0 when there is none.
    float GetRemainingWithLowestCost() const;

private:
    void OnStart() override { StartRoutine(CheckOnceLoaded()); }
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine CheckOnceLoaded();
};

}  // namespace game
