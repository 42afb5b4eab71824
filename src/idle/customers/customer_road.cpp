/*
 * Tracks how full a road is and, on a spawner, asks the manager for a new customer after each
 * interval, endlessly. The count itself is changed elsewhere; the state is derived from it on
 * demand.
 */
#include "idle/customers/customer_road.h"

#include "engine/engine.h"
#include "engine/spline/spline.h"
#include "idle/customers/road_manager.h"

namespace game {

void CustomerRoad::OnCreate() { CurrentRoadState(); }

void CustomerRoad::OnStart() {
    roadSpline = GetComponent<engine::Spline>();
    if (autoConfigMaxCustomerCount) {
        // The extra 1 is for the customer at the very start: length 10 at distance 1.5 gives 7.67,
        // cut to 7.
        maxCustomerCount = engine::TruncateToInt(roadSpline->Length() / RoadManager::Instance()->maxFollowDistance + 1);
    }
    if (!isSpawner) return;
    ChangeSpawnTime();
    StartRoutine(SpawnRoutine());
}

CustomerRoad::RoadState CustomerRoad::CurrentRoadState() {
    // Tested first, so a road with a maximum of 0 is full, not empty.
    if (currentCustomerCount >= maxCustomerCount) return _currentRoadState = RoadState::Full;
    return _currentRoadState = currentCustomerCount <= 0 ? RoadState::Empty : RoadState::Idle;
}

void CustomerRoad::ChangeSpawnTime() {
    if (spawnRandomly) spawnTime = engine::Random::Range(min, max);
}

engine::Routine CustomerRoad::SpawnRoutine() {
    co_await engine::Seconds(delayTime);
    for (;;) {
        ChangeSpawnTime();
        co_await engine::Seconds(spawnTime);
        RoadManager::Instance()->CreateCustomer(*this);
    }
}

}  // namespace game
