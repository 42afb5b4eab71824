/*
 * Spawns laundry customers, sends each to the pile with the fewest items, and lets the queue claim
 * its points anew whenever a customer has been served.
 */
#include "quests/laundry/laundry_customer_road.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "idle/storages/storage.h"
#include "quests/laundry/customer_brain_laundry.h"

namespace game {

void LaundryCustomerRoad::SpawnCustomer(bool isRoadFull) {
    // Without a new wait, the elapsed timer would spawn a customer on every frame.
    ResetTargetTime();
    StorageRequest& request = GetStorageRequest();
    engine::SceneObject& object =
        customerBrainLaundry->Instantiate(spawnPoint->Position(), spawnPoint->Rotation(), &GetTransform());
    CustomerBrainLaundry& customer = *object.GetComponent<CustomerBrainLaundry>();
    customer.type = type;
    customer.Init(request, isRoadFull, *this);
    AddDroppingCustomerCount(1);
}

StorageRequest& LaundryCustomerRoad::GetStorageRequest() const {
    if (requests.empty()) throw std::logic_error("A laundry road needs a pile for dirty clothes in its requests");
    // Of equally small piles, the first in the list is taken.
    return **std::ranges::min_element(requests, {}, [](const auto& request) { return request->storage->itemCount; });
}

void LaundryCustomerRoad::AddQueueCustomerCount(int value) {
    _queueCustomerCount += value;
    if (value >= 0) return;
    // Every point must be free before the event is raised, since each listener claims the first
    // free one as it is called.
    for (const auto& point : points) point->hasCustomer = false;
    onCustomerDequeue.Raise(*this);
}

}  // namespace game
