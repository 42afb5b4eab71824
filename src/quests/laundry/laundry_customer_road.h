#pragma once

#include "foundation/core/singleton.h"
#include "quests/core/quest_type.h"
#include "quests/laundry/custom_customer_road.h"

namespace engine {
class Template;
}

namespace game {

class InputStorage;
class StorageRequest;

/// The customers of one laundry counter. Those who come while it is full only leave their dirty clothes, which keeps
/// the washers fed. It needs `maxCustomerAmount` points, of which the first alone serves.
class LaundryCustomerRoad : public CustomCustomerRoad {
public:
    /// A served customer has left, and every point is free to be claimed again.
    engine::Event<LaundryCustomerRoad&> onCustomerDequeue;

    // Authored.
    /// The piles for dirty clothes; at least one.
    std::vector<engine::Ref<StorageRequest>> requests;
    /// The counter. Customers ask for its first currency.
    engine::Ref<InputStorage> inputStorage;
    /// The template of a CustomerBrainLaundry.
    engine::Ref<engine::Template> customerBrainLaundry;
    QuestType type = QuestType::None;

    void OnCustomerSpawnTrigger(bool isRoadFull) override { SpawnCustomer(isRoadFull); }
    void SpawnCustomer(bool isRoadFull) override;
    void Init() override { ResetTargetTime(); }
    bool IsRoadFull() const override { return _queueCustomerCount + _droppingCustomerCount >= maxCustomerAmount; }

    /// That of the smallest pile.
    StorageRequest& GetStorageRequest() const;
    /// A negative value moves the queue up.
    void AddQueueCustomerCount(int value);
    void AddDroppingCustomerCount(int value) { _droppingCustomerCount += value; }

private:
    int _queueCustomerCount = 0;
    /// Those who are still on their way to a pile.
    int _droppingCustomerCount = 0;
};

/// Knows the laundry's roads.
class LaundryCustomerManager : public KelvoStudio::Singleton<LaundryCustomerManager> {
public:
    LaundryCustomerManager() { dontDestroy = false; }

    // Authored.
    std::vector<engine::Ref<LaundryCustomerRoad>> roads;
};

}  // namespace game
