/*
 * Keeps track of how far a level's buildings are unlocked. Each unlock event, and one check
 * shortly after the start, tests whether all of them are open and then activates the invoker.
 */
#include "idle/buildings/building_manager.h"

#include <algorithm>
#include <optional>

#include "foundation/states/game_state_invoker.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_persist_data.h"

namespace game {

void BuildingManager::FindBuildings() { buildings = engine::FindComponents<Building>(); }

void BuildingManager::TryInvokeUnlockState() {
    const auto isUnlocked = [](const engine::Ref<Building>& building) { return building->isUnlocked; };
    // The empty check is needed because all_of is true for an empty list.
    if (buildings.empty() || !std::ranges::all_of(buildings, isUnlocked)) return;
    allBuildingsUnlockedInvoker->SetActiveState(true, 0);
    Building::OnBuildingUnlock.RemoveAll(this);
}

float BuildingManager::GetRemainingWithLowestCost() const {
    std::optional<int> lowest;
    for (const engine::Ref<Building>& building : buildings) {
        // Skips buildings not yet on offer, and those whose record is not set yet.
        if (building->isUnlocked || !building->persistData || !building->persistData->available) continue;
        if (!lowest || building->GetRemainingAmount() < *lowest) lowest = building->GetRemainingAmount();
    }
    return static_cast<float>(lowest.value_or(0));
}

void BuildingManager::OnEnable() { Building::OnBuildingUnlock.Add(this, &BuildingManager::TryInvokeUnlockState); }
void BuildingManager::OnDisable() { Building::OnBuildingUnlock.RemoveAll(this); }

// Needs no unlock event, so a level whose buildings are all unlocked already raises the flag too.
engine::Routine BuildingManager::CheckOnceLoaded() {
    co_await engine::Seconds(1);
    TryInvokeUnlockState();
}

}  // namespace game
