/*
 * Takes a seat through its cycle of use. OnMovementStarted frees it and, without automatic
 * cleaning, leaves trash and a dirty table. Taking the trash and cleaning the table then both lead
 * to TryInvokeAvailable, so whichever comes last announces the seat.
 */
#include "quests/canteen/customer_seat.h"

#include "foundation/pooling/object_pools.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/cleaning/dirty_table_area.h"

namespace game {

void CustomerSeat::SetOpen() {
    if (_isOpen) return;
    // Registered before the event, so that a listener asking the controller for the closest seat
    // can already be given this one.
    if (const auto controller = CustomerDeskController::Instance()) controller->AddSeat(*this);
    onSeatAvailable.Raise(*this);
    Subscribe();
    _isOpen = true;
}

bool CustomerSeat::HasTrash() const {
    // Counted from the moment the trash sets off, and whatever room the storage was given.
    return trashOutputStorage && (trashOutputStorage->itemCount > 0 || trashOutputStorage->InAirItemCount() > 0);
}

bool CustomerSeat::IsAvailable() const {
    // A seat with no dirtyTableArea is never available, whereas a missing trashOutputStorage
    // simply counts as no trash.
    return !_isOccupied && !HasTrash() && dirtyTableArea && dirtyTableArea->State() == TableDirtState::Cleaned;
}

void CustomerSeat::TryInvokeAvailable() {
    if (IsAvailable()) onSeatAvailable.Raise(*this);
}

void CustomerSeat::AddItemsToStorages(const std::vector<engine::Ref<ResourceItem>>& items) {
    for (const engine::Ref<ResourceItem>& item : items) {
        if (!item) continue;
        for (const engine::Ref<InputStorage>& storage : inputStorages) {
            if (!storage || !storage->HasCurrency(item->currency)) continue;
            // The flight runs as a routine of the storage, so the loop doesn't wait for it and all
            // items set off together.
            storage->StartRoutine(storage->AddItem(item, kItemFlightDuration, ProduceMethod::JumpOut));
            break;
        }
    }
}

void CustomerSeat::OnMovementStarted(ResourceItem& item, int amount) {
    // Must come before TryInvokeAvailable below, which announces nothing while the seat is still
    // occupied.
    _isOccupied = false;
    if (_autoCleanEnabled) {
        // A diner's trash is its own hidden child, from no pool.
        ObjectPools::DestroyObject(item.GetObject(), 0, true);
        TryInvokeAvailable();
    } else {
        item.GetObject().SetActive(true);
        if (trashOutputStorage) {
            trashOutputStorage->StartRoutine(
                trashOutputStorage->AddItem(item, kItemFlightDuration, ProduceMethod::InPlace));
        }
        CreateDirt();
    }
    if (currencySpawner) currencySpawner->SpawnCurrency(GetTransform().Position(), amount, 1);
    for (const engine::Ref<InputStorage>& storage : inputStorages) {
        if (storage) storage->Clear();
    }
}

void CustomerSeat::SetAutoClean(bool state) {
    _autoCleanEnabled = state;
    if (!state) return;
    if (dirtyTableArea) dirtyTableArea->Clean();
    // Noted before the storage is emptied, so the seat is announced below only if trash held it
    // back. With a dirty table and no trash, onCleaned has already announced it, and a second
    // event is avoided.
    const bool hadTrash = HasTrash();
    if (trashOutputStorage) trashOutputStorage->Clear();
    // Emptying raises no take event, and the table announced itself while the trash was still there.
    if (hadTrash) TryInvokeAvailable();
}

void CustomerSeat::CreateDirt() {
    if (dirtyTableArea) dirtyTableArea->SetDirty();
}

void CustomerSeat::OnEnable() {
    // A seat not yet opened stays unsubscribed here; SetOpen subscribes it later.
    if (_isOpen) Subscribe();
}

void CustomerSeat::OnDisable() { Unsubscribe(); }

void CustomerSeat::Subscribe() {
    // Removing first keeps each handler registered once, as both SetOpen and OnEnable lead here.
    Unsubscribe();
    if (trashOutputStorage) trashOutputStorage->onTakeItem.Add(this, &CustomerSeat::OnTakeItem);
    if (dirtyTableArea) dirtyTableArea->onCleaned.Add(this, &CustomerSeat::OnCleaned);
}

void CustomerSeat::Unsubscribe() {
    if (trashOutputStorage) trashOutputStorage->onTakeItem.Remove(this, &CustomerSeat::OnTakeItem);
    if (dirtyTableArea) dirtyTableArea->onCleaned.Remove(this, &CustomerSeat::OnCleaned);
}

}  // namespace game
