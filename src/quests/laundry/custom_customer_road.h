#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class CurrencySpawner;

/// A place where one customer stands.
class CustomerPoint : public engine::Component {
public:
    bool hasCustomer = false;
    /// Authored: customers are served here. The other points are the queue.
    bool canDrop = false;
};

/// Sends customers into a work room, more slowly while the room is full.
class CustomCustomerRoad : public engine::Component {
public:
    // Authored.
    bool isDisabled = false;
    int maxCustomerAmount = 5;
    /// The least and the most seconds between two customers.
    engine::Vector2 randomSpawn{0.5f, 1.0f};
    engine::Vector2 randomSpawnOnFull{2.0f, 2.5f};
    /// Where customers appear, and go to disappear.
    engine::Ref<engine::Transform> spawnPoint;
    /// The first free one is taken.
    std::vector<engine::Ref<CustomerPoint>> points;
    engine::Ref<CurrencySpawner> currencySpawner;

    virtual void OnCustomerSpawnTrigger(bool isRoadFull) = 0;
    virtual void SpawnCustomer(bool isRoadFull) = 0;
    virtual void Init() {}
    virtual bool IsRoadFull() const { return true; }

    void TrySpawnCustomer();
    /// Begins the wait for the next customer.
    void ResetTargetTime();
    /// Empty when all are taken.
    engine::Ref<CustomerPoint> GetAvailablePoint() const;

private:
    void OnFrame() override { TrySpawnCustomer(); }

    float _targetTime = 0;
    float _timer = 0;
};

}  // namespace game
