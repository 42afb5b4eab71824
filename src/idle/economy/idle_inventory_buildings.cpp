/*
 * Announces building unlocks and upgrades through the shared events and keeps the map of unlocked
 * buildings.
 */
#include "idle/buildings/building.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"

namespace game {

bool IdleInventory::IsMoneyEnough(const Building& building) { return TotalMoney() < building.GetRemainingAmount(); }

void IdleInventory::UpdateUnlockedBuildings(Building& building) {
    UnlockedBuildings.TryAdd(building.DataKey(), building);
}

void IdleInventory::OnBuildingUnlock(Building& building) {
    // Listeners run before the map is updated, so a newly unlocked building is not yet in
    // UnlockedBuildings when they are called.
    IdleEvents::Invoke(events->onBuildingUnlock, building);
    UpdateUnlockedBuildings(building);
}

void IdleInventory::OnBuildingLevelUpgrade(Building& building) {
    IdleEvents::Invoke(Events()->onBuildingLevelUpgrade, building);
}

}  // namespace game
