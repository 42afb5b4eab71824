/*
 * Decides each frame where an infirmary worker walks and whether its stack may act. A worker with
 * empty hands first claims a storage that wants items and then walks to a source of what that
 * storage takes; once it carries something, DropItem() brings it to the claim or finds another
 * taker. The claim lives in the base class and spans both halves of the trip. MoveToTarget() notes
 * the point of the current walk, which Logic() compares with the worker's position.
 */
#include "quests/gang_workers/infirmary_worker_logic_handler.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/extensions/distance_finder.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage_manager.h"
#include "quests/gang_workers/worker_world_data.h"

namespace game {

void InfirmaryWorkerLogicHandler::Logic() {
    if (IsCarrying()) {
        DropItem();
    } else if (isDisabled) {
        // A worker that waits aside keeps no storage from the other one.
        UnAssignStorage();
        agent->SetDestination(worldData->afk->Position());
    } else {
        CollectItem();
    }
    // _pos is the last point given to MoveToTarget(); walks to the idle or afk point do not change
    // it. The HasStorage() test therefore matters: without it, a worker with no claim would have
    // its stack switched on when it passes an old target.
    const bool isNear = engine::Distance(agent->GetTransform().Position(), _pos) < ActivityDistance;
    stacker->activityDisabled = !(HasStorage() && isNear);
}

void InfirmaryWorkerLogicHandler::CollectItem() {
    const auto candidates = GetCustomerStorage();
    if (candidates.empty()) {
        UnAssignStorage();
    } else {
        // Chosen anew each frame. Choosing the same storage again keeps the claim, another choice
        // releases the old one first.
        AssignStorage(GetStorage(candidates));
    }
    if (!HasStorage()) {
        agent->SetDestination(worldData->idle->Position());
        return;
    }
    const engine::Ref<Storage> claimed = St();
    if (claimed->currencies.empty()) return;
    // Only the first currency listed by the claimed storage is searched for.
    const engine::Ref<Currency> wanted = claimed->currencies.front();
    const auto outputs = StorageManager::Instance()->GetStorages([&](Storage& storage) {
        return dynamic_cast<OutputStorage*>(&storage) && !storage.IsEmpty() && storage.HasCurrency(wanted);
    });
    // With no source the claim and the last destination stay as they are, and the next frame
    // searches again.
    if (outputs.empty()) return;
    // The walk goes to the source while the claim stays on the receiving storage, which keeps it
    // reserved until the item arrives.
    MoveToTarget(WorkerPosition(*GetStorage(outputs)));
}

void InfirmaryWorkerLogicHandler::DropItem() {
    const engine::Ref<Currency> carried = stacker->ownedCurrencies.front();
    const engine::Ref<Storage> claimed = St();
    // The claim is tested again each frame, since it may have filled up on the way or may not take
    // the first carried item.
    const bool keep = claimed && CanTarget(*claimed) && claimed->HasCurrency(carried);
    if (!keep && HasStorage()) {
        const auto candidates = GetCustomerStorageForItem(carried);
        if (candidates.empty()) {
            UnAssignStorage();
        } else {
            AssignStorage(GetStorage(candidates));
        }
    }
    if (!HasStorage()) {
        // Reached when no free storage takes the item. Sharing another worker's storage comes
        // before throwing the item away.
        const auto shared = GetCustomerStorageForItem3(carried);
        if (shared.empty()) {
            DropToTrash();
            return;
        }
        AssignStorage(GetStorage(shared));
    }
    MoveToTarget(WorkerPosition(*St()));
}

// The bin is claimed because MoveToTarget() and the stack need a claim. CanTargetAnyway() rejects
// bins, so the next frame searches the other storages again, and the worker turns round if one has
// opened up.
void InfirmaryWorkerLogicHandler::DropToTrash() {
    const auto bins = StorageManager::Instance()->GetStorages(
        [](Storage& storage) { return dynamic_cast<TrashStorage*>(&storage) != nullptr; });
    if (bins.empty()) return;
    AssignStorage(GetStorage(bins));
    MoveToTarget(WorkerPosition(*St()));
}

bool InfirmaryWorkerLogicHandler::CanTargetAnyway(const Storage& storage) {
    return dynamic_cast<const InputStorage*>(&storage) && !dynamic_cast<const TrashStorage*>(&storage) &&
           !storage.IsFull() && storage.Capacity() > 0;
}

bool InfirmaryWorkerLogicHandler::CanTarget(const Storage& storage) const {
    return CanTargetAnyway(storage) && storage.IsAvailableForWorker(GetObject());
}

std::vector<engine::Ref<Storage>> InfirmaryWorkerLogicHandler::GetCustomerStorage() const {
    return StorageManager::Instance()->GetStorages([this](Storage& storage) { return CanTarget(storage); });
}

std::vector<engine::Ref<Storage>> InfirmaryWorkerLogicHandler::GetCustomerStorageForItem(
    engine::Ref<Currency> currency) const {
    return StorageManager::Instance()->GetStorages(
        [&](Storage& storage) { return CanTarget(storage) && storage.HasCurrency(currency); });
}

std::vector<engine::Ref<Storage>> InfirmaryWorkerLogicHandler::GetCustomerStorageForItem3(
    engine::Ref<Currency> currency) const {
    return StorageManager::Instance()->GetStorages(
        [&](Storage& storage) { return CanTargetAnyway(storage) && storage.HasCurrency(currency); });
}

engine::Ref<Storage> InfirmaryWorkerLogicHandler::GetStorage(
    const std::vector<engine::Ref<Storage>>& candidates) const {
    if (candidates.empty()) return nullptr;
    // Here the manager's order decides, however far away the first candidate is.
    if (getFirst) return candidates.front();
    return DistanceFinder::GetClosest(agent->GetTransform().Position(), candidates);
}

void InfirmaryWorkerLogicHandler::MoveToTarget(engine::Vector3 position) {
    // Claim first, then move: without a claim neither the destination nor _pos changes.
    if (!HasStorage()) return;
    agent->SetDestination(position);
    _pos = position;
}

engine::Vector3 InfirmaryWorkerLogicHandler::WorkerPosition(const Storage& storage) const {
    return storage.WorkerPositionByIndex(Index);
}

}  // namespace game
