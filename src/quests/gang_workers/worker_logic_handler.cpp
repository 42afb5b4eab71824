/*
 * Offers room handlers two ways to work with a storage. UpdateStackerState() walks to one and
 * switches the stack by distance, without claiming it; AssignStorage() and UnAssignStorage() hold
 * a single claim that the storage is told about as well.
 */
#include "quests/gang_workers/worker_logic_handler.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage.h"

namespace game {

void WorkerLogicHandler::UpdateStackerState(engine::Ref<Storage> st) {
    if (!st) {
        // The destination is not touched, so the agent still walks to the last point it was given.
        stacker->disabled = true;
        return;
    }
    const engine::Vector3 target = st->WorkerPositionByIndex(Index);
    TryActivateStacker(target);
    agent->SetDestination(target);
}

void WorkerLogicHandler::TryActivateStacker(engine::Vector3 position) {
    const float sqrDistance = engine::SqrLength(agent->GetTransform().Position() - position);
    // Compares squares to spare a root; at exactly InteractionDistance the stack is off.
    stacker->disabled = sqrDistance >= InteractionDistance * InteractionDistance;
}

void WorkerLogicHandler::AssignStorage(engine::Ref<Storage> storage) {
    // Handlers may assign the same storage every frame; this keeps the claim without releasing and
    // renewing it.
    if (storage == _st) {
        _hasStorage = static_cast<bool>(storage);
        return;
    }
    UnAssignStorage();
    _st = storage;
    // Assigning null thus only releases the old claim.
    if (!storage) return;
    storage->AssignWorker(GetObject());
    _hasStorage = true;
}

void WorkerLogicHandler::UnAssignStorage() {
    if (_st) _st->UnassignWorker(GetObject());
    _st = nullptr;
    _hasStorage = false;
}

void WorkerLogicHandler::WarpAgent(engine::Vector3 position) { agent->Warp(position); }

bool WorkerLogicHandler::IsCarrying() const { return !stacker->ownedCurrencies.empty(); }

}  // namespace game
