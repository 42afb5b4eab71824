/*
 * Paces the arrival of customers: each frame adds to a timer, and once that reaches the target the
 * subclass's trigger runs on every further frame until ResetTargetTime begins a new wait.
 */
#include "quests/laundry/custom_customer_road.h"

#include "engine/engine.h"

namespace game {

void CustomCustomerRoad::TrySpawnCustomer() {
    if (isDisabled) return;
    if (_timer < _targetTime) {
        _timer += engine::Time::Delta();
        return;
    }
    OnCustomerSpawnTrigger(IsRoadFull());
}

void CustomCustomerRoad::ResetTargetTime() {
    const engine::Vector2 range = IsRoadFull() ? randomSpawnOnFull : randomSpawn;
    _targetTime = engine::Random::Range(range.x, range.y);
    _timer = 0;
}

engine::Ref<CustomerPoint> CustomCustomerRoad::GetAvailablePoint() const {
    for (const auto& point : points) {
        if (!point->hasCustomer) return point;
    }
    return {};
}

}  // namespace game
