/*
 * Picks one storage per frame for a laundry worker: a place to drop at while it carries something,
 * otherwise a place to collect from. The choice goes to UpdateStackerState(), which walks there
 * and switches the stack by distance. No storage is claimed here, so two workers may head for the
 * same one. The current quest decides whether ironed clothes are fetched and whether washed ones
 * go to the ironer.
 */
#include "quests/gang_workers/laundry_worker_logic_handler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage_manager.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/gang_workers/worker_world_data.h"

namespace game {
namespace {

/// A bin takes every currency, but nothing that the worker carries is meant for it.
bool IsMachineOrCounter(const InputStorage& storage) { return !dynamic_cast<const TrashStorage*>(&storage); }

}  // namespace

void LaundryWorkerLogicHandler::Logic() {
    if (isDisabled) {
        agent->SetDestination(worldData->idle->Position());
        // Null only switches the stack off; the idle destination set above stays.
        UpdateStackerState(nullptr);
        return;
    }
    if (IsCarrying()) {
        UpdateStackerState(GetDropStorage());
    } else {
        UpdateStackerState(GetCollectStorage());
    }
}

engine::Ref<OutputStorage> LaundryWorkerLogicHandler::GetCollectStorage() const {
    const StorageManager& storages = *StorageManager::Instance();
    const auto holding = [](engine::Ref<Currency> currency) {
        return [currency](OutputStorage& storage) { return !storage.IsEmpty() && storage.HasCurrency(currency); };
    };
    if (!cleanIroned.empty()) {
        const auto ironed = storages.GetClosestOutputStorage(Position(), holding(cleanIroned.front()));
        // During the ironing quest ironed clothes win even when a dirty pile is closer.
        if (ironed && HasIronQuest()) return ironed;
    }
    return storages.GetClosestOutputStorage(Position(), holding(dirty));
}

engine::Ref<InputStorage> LaundryWorkerLogicHandler::GetDropStorage() const {
    // The first carried item decides for the whole stack: with a washed piece first and a dirty
    // one behind it, the worker heads for the ironer or the counter.
    const engine::Ref<Currency> carried = stacker->ownedCurrencies.front();
    // Any ironed kind is matched by the first of the list, which cannot be empty once IsIroned()
    // has found something in it.
    if (IsIroned(carried)) return GetCustomerClean(IronCustomerStorageId, cleanIroned.front());
    // Whatever is neither ironed nor washed is treated as dirty.
    if (carried != clean) return GetDirtyInputStorage();
    if (HasIronQuest()) {
        // A full or absent ironer gives null, and the clothes go to the counter for washed ones
        // instead.
        if (const auto ironer = GetCustomerClean(IronStorageId, clean)) return ironer;
    }
    return GetCustomerClean(CustomerStorageId, clean);
}

// Id and currency must both match. Null when no storage with room is left, which leaves the
// worker's stack off for this frame.
engine::Ref<InputStorage> LaundryWorkerLogicHandler::GetCustomerClean(const std::string& id,
                                                                      engine::Ref<Currency> currency) const {
    return StorageManager::Instance()->GetClosestInputStorage(Position(), [&](InputStorage& storage) {
        return IsMachineOrCounter(storage) && !storage.IsFull() && storage.Id() == id && storage.HasCurrency(currency);
    });
}

engine::Ref<InputStorage> LaundryWorkerLogicHandler::GetDirtyInputStorage() const {
    return StorageManager::Instance()->GetClosestInputStorage(Position(), [this](InputStorage& storage) {
        return IsMachineOrCounter(storage) && !storage.IsFull() && storage.HasCurrency(dirty);
    });
}

bool LaundryWorkerLogicHandler::HasIronQuest() const {
    // Without a quest controller or an authored quest the ironing route stays closed.
    if (!QuestController::HasInstance() || !ironQuestData) return false;
    return QuestController::Instance()->GetCurrentQuestId() == ironQuestData->id;
}

engine::Vector3 LaundryWorkerLogicHandler::Position() const { return agent->GetTransform().Position(); }

bool LaundryWorkerLogicHandler::IsIroned(engine::Ref<Currency> currency) const {
    return std::ranges::find(cleanIroned, currency) != cleanIroned.end();
}

}  // namespace game
