/*
 * Runs a training machine's side of a workout, with its storage as the request. CreateRequests()
 * gives the storage a capacity, arriving items raise the equipment event, and a full storage
 * raises onReady, on which the trainee starts his workout and calls SetWorkState(). Whether the
 * machine is taken is a separate flag, whose changes are announced to all listeners through the
 * static OnUpdated.
 */
#include "quests/gym/gym_work_item.h"

#include "engine/engine.h"
#include "engine/math/random.h"
#include "foundation/remote/remote_limits.h"
#include "foundation/remote/remote_manager.h"
#include "idle/storages/storage.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "prison/money/currency_spawner.h"

namespace game {

void GymWorkItem::OnStart() {
    storage->onItemAdded.Add(this, &GymWorkItem::OnItemAdded);
    storage->onUpdated.Add(this, &GymWorkItem::OnStorageUpdated);
    _listening = true;
    if (const GymWorkItemData* remote = RemoteManager::Config().gymLevelData.GetWorkData(data.id)) data = *remote;
}

void GymWorkItem::OnDestroy() {
    // A machine destroyed before OnStart has added no listeners.
    if (!_listening || !storage) return;
    storage->onItemAdded.Remove(this, &GymWorkItem::OnItemAdded);
    storage->onUpdated.Remove(this, &GymWorkItem::OnStorageUpdated);
}

bool GymWorkItem::IsActive() const { return GetObject().ActiveInHierarchy(); }

bool GymWorkItem::IsAvailable() const { return !disabled && IsActive() && !_hasCustomer; }

bool GymWorkItem::HasRequest() const { return storage->Capacity() > 0 && !storage->IsFull(); }

bool GymWorkItem::HasCurrency(engine::Ref<Currency> currency) const { return storage->HasCurrency(currency); }

CharacterWorkActionProperty& GymWorkItem::Property() const { return item->Property(); }

engine::Vector3 GymWorkItem::WorkPoint() const { return Property().SnapPosition(); }

engine::Ref<engine::Transform> GymWorkItem::WorkTransform() const { return Property().SnapTransform(); }

engine::Vector3 GymWorkItem::ExitPosition() const { return exitPoint->Position(); }

const WorkClipContainer& GymWorkItem::GetClipContainer() const {
    // The empty set is a member, so the returned reference outlives the call. Each call draws
    // again, which is why the trainee keeps a copy of his draw.
    if (clipContainers.empty()) return _noClips;
    return clipContainers[engine::Random::Range(0, static_cast<int>(clipContainers.size()))];
}

void GymWorkItem::SetCustomerAssign(bool state, CustomerBrainGym&) {
    // Set before the event, because its listeners look for available machines at once and must not
    // find this one free while it is being taken.
    _hasCustomer = state;
    OnUpdated.Raise();
}

void GymWorkItem::CreateRequests() {
    // Leftover items would count towards the new request, so they go before the capacity opens.
    storage->Clear();
    storage->SetCapacity(desiredItemCount);
}

void GymWorkItem::OnItemAdded() {
    if (!equipItem || equipItemAtStart) return;
    // More items than ids (a bigger request than the equipment authored) put on nothing more.
    const int index = storage->itemCount - 1;
    // An itemCount of 1 gives index 0, the first id; with two ids, a third item gives index 2 and
    // raises nothing.
    if (index >= 0 && index < std::ssize(itemIds)) onItemWillEquip.Raise(itemIds[index]);
}

void GymWorkItem::OnStorageUpdated() {
    // An empty storage of capacity 0 counts as full: a machine that asks for nothing is never ready.
    if (storage->Capacity() != 0 && storage->IsFull()) {
        onReady.Raise(*this);
        readyEffects.SetActivity(true);
    } else {
        readyEffects.SetActivity(false);
    }
}

void GymWorkItem::SetWorkState(bool state) {
    _isWorking = state;
    workEffects.SetActivity(state);
    // The machine's moving parts (a treadmill's belt) run only while someone trains on it.
    if (item) item->Property().SetWorking(state);
    // The trainee still listens to onItemWillEquip here, as he drops it only when the workout
    // ends.
    if (state) TryEquipItems(true);
    OnWorkStateChanged.Raise(state);
}

void GymWorkItem::TryEquipItems(bool state) {
    if (!state || !equipItemAtStart) return;
    for (const std::string& id : itemIds) onItemWillEquip.Raise(id);
}

void GymWorkItem::DropMoney(engine::Vector3 position, int multiplier) {
    if (!currencySpawner) return;
    // A plain product could overflow: the highest pay of 10,000,000 times 300 is already beyond
    // the largest 32-bit int.
    currencySpawner->SpawnCurrency(position,
                                   ClampedProduct(multiplier, RemoteManager::Config().gymLevelData.GetMoney()), 1);
}

}  // namespace game
