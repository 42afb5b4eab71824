#pragma once

#include "quests/gang_workers/gang_worker.h"

namespace game {

class AnimatorMagnitudeSetterUpdated;
class ResourceContainer;
class ResourceHitController;
enum class StackStates;

enum class MineWorkerTask { Unstack, Mine };

/// A gang member at work in the quest mine: it breaks a rock until its basket is full, unloads at the nearest input
/// storage and goes back for more. It decides on events only: its stack, its rock and the gang selection.
class MineGangWorker : public GangWorker {
public:
    /// With no rock to claim it waits at its idle point and looks again this often, or as soon as a rock grows back.
    static constexpr float RetryInterval = 1;

    // Authored.
    /// Give it `hasStacker` off, and a reach that covers the rocks from their worker points.
    engine::Ref<ResourceHitController> resourceHitController;
    engine::Ref<AnimatorMagnitudeSetterUpdated> magnitudeSetter;
    /// Moved onto the character's upper back when it starts.
    engine::Ref<engine::Transform> basket;

    void Init(engine::Ref<GangCharacterData> characterData, engine::Ref<WorkerWorldData> worldData,
              int workerIndex) override;
    void Logic() override;
    void OnCharacterSelect(const GangMembers& dataList) override;
    /// Deselected: it stops at once, even while carrying.
    bool DisabledCondition() const override { return isDisabled; }

    void SetTask(MineWorkerTask task);
    /// Nothing while it holds a rock already.
    void AssignToContainer(engine::Ref<ResourceContainer> container);
    void UnAssignFromContainer();
    /// Its rock broke: it claims another.
    void AbandonContainer();
    void OnStackStateChanged(StackStates state);
    void OnMovementStateChanged();

    MineWorkerTask Task() const { return _task; }
    engine::Ref<ResourceContainer> Container() const { return _resourceContainer; }
    bool IsAssigned() const { return _assignedToResourceContainer; }
    /// It wants to mine and has found no rock.
    bool IsWaitingForRock() const { return _waitingForRock; }

protected:
    // It takes no part in the gang's second warp to the player once he is placed: its walk to a rock would stop
    // there, and a worker that decides on events only would never set off again.
    void OnEnable() override { CharacterBrainBase::OnEnable(); }
    void OnDisable() override { CharacterBrainBase::OnDisable(); }
    void OnAfterFrame() override {}
    void OnDestroy() override;

private:
    void WaitForRock();
    void StopWaitingForRock();
    void OnRockStateChanged() { Logic(); }
    engine::Routine RetryAfterInterval();

    MineWorkerTask _task = MineWorkerTask::Unstack;
    bool _taskExecuted = false;
    engine::Ref<ResourceContainer> _resourceContainer;
    bool _assignedToResourceContainer = false;
    bool _waitingForRock = false;
    /// The rocks listened to while waiting.
    std::vector<engine::Ref<ResourceContainer>> _watchedRocks;
    engine::RoutineHandle _retry;
};

}  // namespace game
