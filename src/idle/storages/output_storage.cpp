/*
 * Keeps a source stocked by making items at its first slot: quickly at start, and with slower
 * flights after each take.
 */
#include "idle/storages/output_storage.h"

#include "engine/engine.h"
#include "idle/economy/resource_item.h"

namespace game {

void InfiniteSource::OnStart() { StartRoutine(GenerateResource(0.05f)); }

void InfiniteSource::OnEnable() {
    OutputStorage::OnEnable();
    onTakeItem.Add(this, &InfiniteSource::Refill);
}

void InfiniteSource::OnDisable() {
    OutputStorage::OnDisable();
    onTakeItem.Remove(this, &InfiniteSource::Refill);
}

void InfiniteSource::Refill() { StartRoutine(GenerateResource(0.5f)); }

engine::Routine InfiniteSource::GenerateResource(float duration) {
    for (int i = 0; i < capacity && !IsFull(); ++i) {
        const engine::Ref<ResourceItem> item = CreateItem(*itemToSpawn, *slots.at(0));
        // Waiting for each landing makes the items arrive one by one, and the full check is
        // repeated before the next is made.
        co_await AddItem(item, duration, ProduceMethod::InPlace);
    }
}

}  // namespace game
