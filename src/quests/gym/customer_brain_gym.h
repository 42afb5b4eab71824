#pragma once

#include <string>

#include "idle/customers/customer_brain.h"
#include "quests/gym/gym_work_item.h"

namespace game {

class AnimatorMagnitudeSetterUpdated;

/// An inmate who comes to train. He waits on the gym's path until a machine is free, mounts it and waits for his
/// equipment; then he trains, gets off, pays and walks out.
class CustomerBrainGym : public CustomerBrain {
public:
    using CustomerBrain::GetTask;

    // Authored.
    engine::Ref<AnimatorMagnitudeSetterUpdated> magnitudeSetter;

    /// The path that makes a trainee sets it up.
    CustomerBrainGym() { selfInitDisabled = true; }

    void InitProperties() override;
    /// Trainees walk paths, not roads.
    void Init(engine::Ref<CustomerRoad>, QuestType) override {}
    /// Sets off for the machine.
    void GetTask(GymWorkItem& machine) override;

    /// The machine he was given, until he has left it.
    engine::Ref<GymWorkItem> Machine() const { return _machine; }
    bool IsTraining() const { return _isTraining; }
    const WorkClipContainer& Clips() const { return _clipContainer; }

private:
    void OnDisable() override;

    engine::Routine DelayedMovementTaskRoutine(engine::Ref<GymWorkItem> machine);
    void ExecuteActions(engine::Ref<GymWorkItem> machine, bool jump);
    void OnReady(GymWorkItem& machine);
    engine::Routine TaskRoutine(engine::Ref<GymWorkItem> machine);
    void MoveToExitAndDestroy(engine::Ref<GymWorkItem> machine);
    void OnItemWillEquip(const std::string& itemId);
    void Unsub(GymWorkItem& machine);
    void CrossFade(const std::shared_ptr<const engine::AnimationClip>& clip);
    void SetRagdoll(bool state);

    WorkClipContainer _clipContainer;
    engine::Ref<GymWorkItem> _machine;
    engine::RoutineHandle _taskRoutine;
    bool _isTraining = false;
};

}  // namespace game
