/*
 * Runs a miner as a small state machine that switches between mining and unloading. Logic() sets
 * out once for the current task, and _taskExecuted then holds back further calls until the task
 * changes or the rock is given up. Events lead into Logic(): the stack's state, the loss of the
 * rock, the gang selection and, while no rock is free, a timer and the rocks themselves. A claim
 * is known to both sides, so AssignToContainer() and UnAssignFromContainer() change the worker and
 * the container together.
 */
#include "quests/gang_workers/mine_gang_worker.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "idle/characters/character_animator.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage_manager.h"
#include "presentation/animation/animation_event_controller.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_container_manager.h"
#include "quests/quest_mine/resource_hit_controller.h"

namespace game {

void MineGangWorker::Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
                          int workerIndex) {
    GangWorker::Init(characterData, worldData, workerIndex);

    // The look is on by now, and with it the animator whose clip events deal the hits.
    const engine::Ref<AnimationEventController> events = characterAnimator->animationEventController;
    resourceHitController->animationEventController = events;
    resourceHitController->SubEventController();

    magnitudeSetter->Init(characterAnimator->animator, agent);
    magnitudeSetter->onMovementStateChanged.Add(this, &MineGangWorker::OnMovementStateChanged);
    stacker->onStackStateChanged.Add(this, &MineGangWorker::OnStackStateChanged);

    // Without the bone the basket stays where it was authored.
    if (basket && events && events->spine2) {
        basket->SetParent(events->spine2.Get(), engine::Keep::LocalPose);
        // Puts the basket exactly on the bone; an authored offset is dropped.
        basket->SetLocalPosition(engine::kZero);
        basket->SetLocalRotation(engine::kIdentity);
    }
    // No frame drives this worker, so it has to be started here. The task begins as Unstack: an
    // empty stack turns it into Mine at once, while a partly filled one is unloaded first.
    Logic();
}

void MineGangWorker::Logic() {
    if (isDisabled) {
        // Cleared here too because UnAssignFromContainer() clears it only when there was a claim.
        // Otherwise a worker selected again would take its task for done and stay.
        _taskExecuted = false;
        StopWaitingForRock();
        UnAssignFromContainer();
        ResetTask();
        MoveToIdlePoint();
        return;
    }

    const StackStates state = stacker->CurrentStackState();
    // Only the two ends switch the task. With room for 10, a miner goes on from 9 to 10 before it
    // unloads, and an unloader at 9 goes on down to 0.
    if (_task == MineWorkerTask::Mine && state == StackStates::Full) {
        SetTask(MineWorkerTask::Unstack);
    } else if (_task == MineWorkerTask::Unstack && state == StackStates::Empty) {
        SetTask(MineWorkerTask::Mine);
    }
    if (_taskExecuted) return;

    if (_task == MineWorkerTask::Mine) {
        const engine::Ref<ResourceContainer> rock =
            ResourceContainerManager::Instance()->GetContainer(GetTransform().Position(), this);
        // Leaves _taskExecuted false, so the next wake-up gets past the check above and searches
        // again.
        if (!rock) return WaitForRock();
        StopWaitingForRock();
        AssignToContainer(rock);
        MoveTo(rock->WorkerPosition());
    } else {
        StopWaitingForRock();
        if (const engine::Ref<InputStorage> storage =
                StorageManager::Instance()->GetClosestInputStorage(GetTransform().Position())) {
            MoveTo(storage->WorkerPositionByIndex(index));
        }
        if (_assignedToResourceContainer) {
            UnAssignFromContainer();
            // Giving up the rock has cleared _taskExecuted, so one more pass runs. That pass finds
            // no claim, skips this branch and sets the flag, which ends the recursion.
            return Logic();
        }
    }
    _taskExecuted = true;
    resourceHitController->UpdateStates();
}

void MineGangWorker::SetTask(MineWorkerTask task) {
    _taskExecuted = false;
    _task = task;
}

void MineGangWorker::AssignToContainer(engine::Ref<ResourceContainer> container) {
    if (_assignedToResourceContainer) return;
    _resourceContainer = container;
    container->onDestroyed.Add(this, &MineGangWorker::AbandonContainer);
    container->AddCharacter(this);
    _assignedToResourceContainer = true;
}

void MineGangWorker::UnAssignFromContainer() {
    if (!_assignedToResourceContainer) return;
    _taskExecuted = false;
    // The reference may be empty once the rock is gone, which is why a separate flag records the
    // claim.
    if (_resourceContainer) {
        _resourceContainer->onDestroyed.Remove(this, &MineGangWorker::AbandonContainer);
        _resourceContainer->RemoveCharacter(this);
    }
    _resourceContainer = nullptr;
    _assignedToResourceContainer = false;
}

// Called by the rock's onDestroyed. Releasing the claim clears _taskExecuted, and only then can
// Logic() look for another rock.
void MineGangWorker::AbandonContainer() {
    if (!_assignedToResourceContainer) return;
    UnAssignFromContainer();
    Logic();
}

// Every rock is broken or taken: nothing will call on the worker again, so it asks by itself.

void MineGangWorker::WaitForRock() {
    // Listeners are added once per wait; a search that fails again only restarts the timer.
    // Without this flag every retry would subscribe to the rocks once more.
    if (!_waitingForRock) {
        _waitingForRock = true;
        StopMoveRoutine();
        MoveToIdlePoint();
        // A copy of the list, so that StopWaitingForRock() unsubscribes from the same rocks even
        // if the manager's list has changed.
        if (const auto manager = ResourceContainerManager::Instance()) _watchedRocks = manager->Containers();
        for (const engine::Ref<ResourceContainer>& rock : _watchedRocks) {
            rock->onStateChanged.Add(this, &MineGangWorker::OnRockStateChanged);
        }
    }
    // When a rock's event led here, the earlier timer is still running; stopping it keeps a single
    // retry pending.
    StopRoutine(_retry);
    _retry = StartRoutine(RetryAfterInterval());
}

void MineGangWorker::StopWaitingForRock() {
    if (!_waitingForRock) return;
    _waitingForRock = false;
    for (const engine::Ref<ResourceContainer>& rock : _watchedRocks) {
        if (rock) rock->onStateChanged.Remove(this, &MineGangWorker::OnRockStateChanged);
    }
    _watchedRocks.clear();
    StopRoutine(std::exchange(_retry, {}));
}

engine::Routine MineGangWorker::RetryAfterInterval() {
    co_await engine::Seconds(RetryInterval);
    // The handle is dropped before Logic(), which can reach StopRoutine(_retry) and would then
    // stop the very routine that is running.
    _retry = {};
    Logic();
}

void MineGangWorker::OnStackStateChanged(StackStates /*state*/) { Logic(); }

void MineGangWorker::OnMovementStateChanged() { SetWalking(magnitudeSetter->IsMovementActive()); }

void MineGangWorker::OnCharacterSelect(const GangMembers& dataList) {
    // The base call comes first because Logic() reads the isDisabled that it sets.
    GangWorker::OnCharacterSelect(dataList);
    Logic();
}

void MineGangWorker::OnDestroy() {
    GangWorker::OnDestroy();
    StopWaitingForRock();
    // Frees the rock for others and removes the listener that would call into the destroyed
    // worker. Unlike AbandonContainer() it starts no new search.
    UnAssignFromContainer();
    if (magnitudeSetter) magnitudeSetter->onMovementStateChanged.RemoveAll(this);
    if (stacker) stacker->onStackStateChanged.RemoveAll(this);
}

}  // namespace game
