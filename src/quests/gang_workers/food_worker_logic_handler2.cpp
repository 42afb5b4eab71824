/*
 * Alternates between fetching one food and delivering it. Whether the worker carries anything
 * selects the half of the trip, and _isCurrencyChanged makes the list advance once per trip
 * although Logic runs many times during it.
 */
#include "quests/gang_workers/food_worker_logic_handler2.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage_manager.h"

namespace game {

void FoodWorkerLogicHandler2::Logic() {
    const StorageManager& storages = *StorageManager::Instance();
    const engine::Vector3 position = agent->GetTransform().Position();
    engine::Ref<Storage> target;
    if (IsCarrying()) {
        // Allows the next step through the list, which is taken once the arms are empty again.
        _isCurrencyChanged = false;
        const engine::Ref<Currency> carried = stacker->ownedCurrencies.front();
        const auto counter = storages.GetClosestInputStorage(position, [&carried](InputStorage& storage) {
            return !dynamic_cast<TrashStorage*>(&storage) && storage.HasCurrency(carried);
        });
        target = counter;
        // A full counter sends the food to the nearest trash storage, so the worker doesn't get
        // stuck holding it.
        if (counter && counter->IsFull()) {
            target = storages.GetClosestInputStorage(
                position, [](InputStorage& storage) { return dynamic_cast<TrashStorage*>(&storage) != nullptr; });
        }
    } else {
        RearrangeTargetCurrency();
        const engine::Ref<Currency> wanted = currencyIterator.CurrentItem();
        target = storages.GetClosestOutputStorage(
            position, [&wanted](OutputStorage& storage) { return storage.HasCurrency(wanted); });
    }
    UpdateStackerState(target);
}

void FoodWorkerLogicHandler2::RearrangeTargetCurrency() {
    // OnStart has already made the first step, so the first empty-handed Logic call keeps that
    // food.
    if (_isCurrencyChanged) return;
    engine::Ref<Currency> next;
    currencyIterator.GetNextItem(next);
    _isCurrencyChanged = true;
}

}  // namespace game
