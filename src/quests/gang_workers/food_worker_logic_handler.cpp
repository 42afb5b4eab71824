/*
 * Drives a canteen worker as a state machine that is evaluated afresh on each Logic call.
 * GetRelatedState picks a state from what the worker carries, the trash on the seats and the
 * oldest order; ExecuteTasks turns that state into a target storage and passes it to
 * UpdateStackerState. Two flags outlast a call: one keeps a clearing round going, the other is set
 * and cleared by the seat events.
 */
#include "quests/gang_workers/food_worker_logic_handler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage_manager.h"
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_request_manager.h"

namespace game {
namespace {

bool IsTrash(const Storage& storage) { return dynamic_cast<const TrashStorage*>(&storage) != nullptr; }

std::optional<CurrentRequestReferenceContainer> Order(int index) {
    // A scene without a request manager counts as having no orders.
    if (!CustomerRequestManager::HasInstance()) return std::nullopt;
    return CustomerRequestManager::Instance()->GetRequestByIndex(index);
}

}  // namespace

void FoodWorkerLogicHandler::OnEnable() {
    CustomerDeskController::OnSeatsFull.Add(this, &FoodWorkerLogicHandler::OnSeatsFull);
    CustomerBrainFood::CustomerSeatMovementStarted.Add(this, &FoodWorkerLogicHandler::CustomerSeatMovementStarted);
}

void FoodWorkerLogicHandler::OnDisable() {
    CustomerDeskController::OnSeatsFull.Remove(this, &FoodWorkerLogicHandler::OnSeatsFull);
    CustomerBrainFood::CustomerSeatMovementStarted.Remove(this, &FoodWorkerLogicHandler::CustomerSeatMovementStarted);
}

// The order of the tests is the priority: disabled, trash in the arms, a clearing round under way,
// seats running short, then food. Not a pure query, since it also starts and ends the clearing
// round.
FoodWorkerStates FoodWorkerLogicHandler::GetRelatedState() {
    const bool carrying = IsCarrying();
    if (isDisabled) return FoodWorkerStates::StayOnIdlePoint;
    if (CarriesTrash()) return FoodWorkerStates::DropDirtyPlate;
    // Once begun, clearing goes on until no seat trash is left, even if enough seats are clean
    // again before that. Without the flag the worker would turn back to food as soon as the
    // threshold was met.
    if (SeatTrashLeft() && _trashCollectStartedOnce) {
        // Trash in the arms was handled above, so whatever is carried here is something else and
        // must be thrown away before plates can be taken.
        return carrying ? FoodWorkerStates::DropTrash : FoodWorkerStates::TakeDirtyPlate;
    }
    if (SeatsRunShort()) {
        if (carrying) return FoodWorkerStates::DropTrash;
        _trashCollectStartedOnce = true;
        return FoodWorkerStates::TakeDirtyPlate;
    }

    _trashCollectStartedOnce = false;
    const bool hasOrder = Order(0).has_value();
    if (hasOrder && stacker->CurrentStackState() == StackStates::Empty) return FoodWorkerStates::TakeFood;
    if (carrying) return FoodWorkerStates::DropFood;
    // With an order, this is reached when the stack is neither Empty nor counted as carried, and
    // the worker waits. Without one, empty arms go to stock firstCurrency.
    return hasOrder ? FoodWorkerStates::StayOnIdlePoint : FoodWorkerStates::TakeFood;
}

void FoodWorkerLogicHandler::ExecuteTasks(FoodWorkerStates states) {
    const StorageManager& storages = *StorageManager::Instance();
    switch (states) {
        case FoodWorkerStates::TakeFood: {
            // Without a counter for the oldest order there is nothing to do this frame.
            const auto order = Order(0);
            // TakeFoodStorage dereferences this counter without a test, so the check has to come
            // first.
            if (order && !ClosestCounter(order->currency)) return;
            UpdateStackerState(TakeFoodStorage());
            return;
        }
        case FoodWorkerStates::DropFood: UpdateStackerState(DropFoodStorage()); return;
        case FoodWorkerStates::DropTrash: UpdateStackerState(GetTrashStorage()); return;
        case FoodWorkerStates::TakeDirtyPlate:
            UpdateStackerState(storages.GetClosestOutputStorage(Position(), [this](OutputStorage& storage) {
                return storage.IsFull() && storage.HasCurrency(trashCurrency);
            }));
            return;
        case FoodWorkerStates::DropDirtyPlate:
            UpdateStackerState(storages.GetClosestInputStorage(Position(), [](InputStorage& storage) {
                return dynamic_cast<DirtyPlateStorage*>(&storage) && !storage.IsFull();
            }));
            return;
        case FoodWorkerStates::StayOnIdlePoint: return;
    }
}

engine::Ref<Storage> FoodWorkerLogicHandler::TakeFoodStorage() const {
    const auto first = Order(0);
    if (!first) return ClosestOutput(firstCurrency);
    if (ClosestCounter(first->currency)->IsEmpty()) return ClosestOutput(first->currency);
    // The first diner's counter is stocked: the next one's food is wanted sooner.
    if (const auto second = Order(1)) return ClosestOutput(second->currency);
    // The only order's counter already has food, so more of the same is fetched.
    return ClosestOutput(first->currency);
}

engine::Ref<Storage> FoodWorkerLogicHandler::DropFoodStorage() const {
    // Needs at least one owned currency; GetRelatedState chooses DropFood only while the worker is
    // carrying.
    const engine::Ref<InputStorage> counter = ClosestCounter(stacker->ownedCurrencies.front());
    // Food that no longer fits is thrown away, which frees the arms for the next order.
    if (counter && counter->IsFull()) return GetTrashStorage();
    return counter;
}

engine::Ref<InputStorage> FoodWorkerLogicHandler::GetTrashStorage() const {
    return StorageManager::Instance()->GetClosestInputStorage(Position(),
                                                              [](InputStorage& storage) { return IsTrash(storage); });
}

engine::Ref<OutputStorage> FoodWorkerLogicHandler::ClosestOutput(engine::Ref<Currency> currency) const {
    return StorageManager::Instance()->GetClosestOutputStorage(
        Position(), [&currency](OutputStorage& storage) { return storage.HasCurrency(currency); });
}

engine::Ref<InputStorage> FoodWorkerLogicHandler::ClosestCounter(engine::Ref<Currency> currency) const {
    // Trash storages are left out, so one that also takes this currency is never mistaken for a
    // counter.
    return StorageManager::Instance()->GetClosestInputStorage(
        Position(), [&currency](InputStorage& storage) { return !IsTrash(storage) && storage.HasCurrency(currency); });
}

bool FoodWorkerLogicHandler::CarriesTrash() const {
    return std::ranges::find(stacker->ownedCurrencies, trashCurrency) != stacker->ownedCurrencies.end();
}

bool FoodWorkerLogicHandler::SeatTrashLeft() const {
    return static_cast<bool>(StorageManager::Instance()->GetClosestOutputStorage(
        Position(),
        [this](OutputStorage& storage) { return !storage.IsEmpty() && storage.HasCurrency(trashCurrency); }));
}

bool FoodWorkerLogicHandler::SeatsRunShort() const {
    // Holds from OnSeatsFull until a customer starts moving to a seat, whatever the clean count
    // says.
    if (_seatFullShowing) return true;
    // With a threshold of 2, one clean seat is short and two are enough. Without a desk
    // controller, seats never count as short here.
    return CustomerDeskController::HasInstance() &&
           CustomerDeskController::Instance()->CleanCount() < CleanTableThreshold;
}

engine::Vector3 FoodWorkerLogicHandler::Position() const { return agent->GetTransform().Position(); }

}  // namespace game
