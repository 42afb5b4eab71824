/*
 * Announces that a station is open and hands the capacity from its saved record to the producer
 * and its storage, at start and again after an upgrade.
 */
#include "quests/canteen/food_station.h"

#include "idle/economy/idle_persist_data.h"
#include "idle/storages/output_storage.h"
#include "quests/canteen/food_producer.h"

namespace game {

void FoodStation::OnStart() {
    Building::OnStart();
    ApplyCapacity();
    if (isUnlocked) onOpened.Raise();
}

void FoodStation::OnEnable() {
    Building::OnEnable();
    onUnlocked.Add(this, &FoodStation::Open);
}

void FoodStation::OnDisable() {
    Building::OnDisable();
    onUnlocked.Remove(this, &FoodStation::Open);
}

void FoodStation::Open() { onOpened.Raise(); }

void FoodStation::OnBuildingLevelUpgrade(engine::Ref<engine::Object> building) {
    // Upgrades of other buildings are ignored.
    if (building == this) ApplyCapacity();
}

void FoodStation::ApplyCapacity() {
    if (!producer || !persistData || persistData->outputCapacity <= 0) return;
    producer->capacity = persistData->outputCapacity;
    OutputStorage& storage = *producer->outputStorage;
    // A storage without currencies is left alone here; when the producer starts, its OnStart
    // passes on the capacity set above through SetFields.
    if (storage.Capacity() == producer->capacity || storage.currencies.empty()) return;

    // A station that stood idle with a full storage cooks again for the room it has been given.
    storage.SetCapacity(producer->capacity);
    if (producer->IsActiveAndEnabled() && !producer->IsProducing()) {
        // Switching the producer off and on runs its OnEnable, which starts a new cycle if it has
        // cooked before and none is under way.
        producer->SetEnabled(false);
        producer->SetEnabled(true);
    }
}

}  // namespace game
