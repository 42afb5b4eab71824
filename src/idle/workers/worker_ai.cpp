/*
 * Sends a worker from trip to trip: a frame without a task picks one, a frame with a task only
 * checks whether it is over. Candidates come from two lists, filled at creation and extended by
 * unlocked buildings. A trip ends by what the storage and the stack hold, not by arrival at
 * _currentTarget. A sleeping worker has no task, so it looks for work again on the next frame.
 */
#include "idle/workers/worker_ai.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/list_extensions.h"
#include "idle/buildings/producer.h"
#include "idle/buildings/tile_machine.h"
#include "idle/characters/character_animator.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/currency_storage.h"
#include "idle/storages/input_storage.h"

namespace game {
namespace {

constexpr int kMostItemsToDropOn = 32767;

/// One of the active, usable storages with the highest score, at random; empty when none is usable.
template <class Kind, class Usable, class Score>
engine::Ref<Storage> PickBest(const std::vector<engine::Ref<Kind>>& storages, Usable isUsable, Score score) {
    std::vector<engine::Ref<Storage>> best;
    for (const auto& storage : storages) {
        if (!storage || !storage->GetObject().ActiveInHierarchy() || !isUsable(*storage)) continue;
        // The entries in best share one score, so comparing with the front is enough. Scores 3, 5,
        // 5, 2 leave the two fives: the first 5 clears the 3, the second joins it and the 2 is
        // passed over.
        if (!best.empty() && score(*storage) > score(*best.front())) best.clear();
        if (best.empty() || score(*storage) == score(*best.front())) best.emplace_back(storage);
    }
    return best.empty() ? nullptr : KelvoStudio::ListExtensions::RandomElement(best);
}

template <class Kind>
void AddOnce(std::vector<engine::Ref<Kind>>& storages, engine::Ref<Kind> storage) {
    // A storage listed twice would be twice as likely to win a tie in PickBest.
    if (std::ranges::find(storages, storage) == storages.end()) storages.push_back(storage);
}

}  // namespace

void WorkerAI::OnCreate() {
    if (!useCustomStorageList) {
        for (const auto& zone : engine::SceneObject::FindAllWithTag(Storage::kZoneTag)) {
            if (const auto storage = zone->GetComponentInParent<Storage>()) storages.push_back(storage);
        }
    }
    for (const auto& storage : storages) {
        TryAddOutputStorage(storage.As<OutputStorage>());
        TryAddInputStorage(storage.As<InputStorage>());
    }
}

void WorkerAI::OnBuildingUnlocked(engine::Ref<engine::Object> building) {
    if (const auto producer = building.As<Producer>()) TryAddOutputStorage(producer->outputStorage);
    if (const auto crafter = building.As<Crafter>()) TryAddInputStorage(crafter->inputStorage);
    if (const auto machine = building.As<TileMachine>()) {
        TryAddInputStorage(machine->inputStorage);
        TryAddOutputStorage(machine->outputStorage);
    }
}

void WorkerAI::TryAddOutputStorage(engine::Ref<OutputStorage> storage) {
    if (storage && !storage.As<CurrencyStorage>()) AddOnce(_outputStorages, storage);
}

void WorkerAI::TryAddInputStorage(engine::Ref<InputStorage> storage) {
    if (storage && !storage.As<TrashStorage>()) AddOnce(_inputStorages, storage);
}

void WorkerAI::OnFrame() {
    if (!_hasTask) {
        ChooseTrip();
    } else if (IsTripOver()) {
        SetHasTask(false);
    }
    characterAnimator->SetFloat("Magnitude", engine::Length(navMeshAgent->Velocity()));
}

void WorkerAI::ChooseTrip() {
    const StackStates stack = idleStack->CurrentStackState();
    if (stack != StackStates::Full) {
        // A partly filled stack is topped up first, and goes to drop only when no source is
        // usable.
        if (const auto source = PickSource()) return StartTrip(*source, AIStates::GoingToCollect);
        if (stack == StackStates::Empty) return Sleep();
    }
    if (const auto target = PickTarget()) return StartTrip(*target, AIStates::GoingToDrop);
    Sleep();
}

engine::Ref<Storage> WorkerAI::PickSource() const {
    const auto isUsable = [this](const Storage& storage) {
        return !storage.IsEmpty() && storage.HasCurrency(idleStack->collectibleCurrencies);
    };
    return PickBest(_outputStorages, isUsable, [](const Storage& storage) { return storage.itemCount; });
}

engine::Ref<Storage> WorkerAI::PickTarget() const {
    const auto isUsable = [this](const Storage& storage) {
        return !storage.IsFull() && storage.itemCount <= kMostItemsToDropOn &&
               storage.HasCurrency(idleStack->ownedCurrencies);
    };
    // Negated so that the highest score is the emptiest: counts 4 and 9 score -4 and -9, and 4
    // wins.
    return PickBest(_inputStorages, isUsable, [](const Storage& storage) { return -storage.itemCount; });
}

void WorkerAI::StartTrip(Storage& storage, AIStates state) {
    _currentStorage = storage;
    // Move reads this, so it must be set first.
    _currentTarget = storage.trigger->GetTransform();
    Move();
    SetCurrentState(state);
}

bool WorkerAI::IsTripOver() const {
    if (_currentState == AIStates::Sleeping || !_currentStorage) return true;

    const StackStates stack = idleStack->CurrentStackState();
    if (_currentState == AIStates::GoingToCollect) return _currentStorage->IsEmpty() || stack == StackStates::Full;
    // The last test ends a drop when nothing left in the stack suits this storage, which would
    // otherwise hold the worker there.
    return _currentStorage->IsFull() || stack == StackStates::Empty ||
           !_currentStorage->HasCurrency(idleStack->ownedCurrencies);
}

void WorkerAI::Sleep() {
    // Entering this state calls Move, which sets _hasTask, so the task must be cleared afterwards.
    // The other way round, HasTask would be true for a sleeper.
    SetCurrentState(AIStates::Sleeping);
    SetHasTask(false);
}

void WorkerAI::SetCurrentState(AIStates state) {
    _currentState = state;
    SetSleepingParticle(state == AIStates::Sleeping);
}

void WorkerAI::SetSleepingParticle(bool state) {
    sleepingParticle->SetActive(state);
    if (!state) return;
    navMeshAgent->SetVelocity(engine::kZero);
    // Heading for its own place replaces the destination of the walk that was under way.
    _currentTarget = GetTransform();
    Move();
}

void WorkerAI::SetHasTask(bool state) {
    _hasTask = state;
    if (state) return;
    // Only the trip is forgotten: the agent keeps its destination until the next Move.
    _currentStorage = nullptr;
    _currentTarget = nullptr;
}

void WorkerAI::Move() {
    _hasTask = true;
    navMeshAgent->SetDestination(_currentTarget->Position());
}

}  // namespace game
