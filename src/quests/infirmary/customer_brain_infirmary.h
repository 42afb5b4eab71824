#pragma once

#include <vector>

#include "idle/customers/customer_brain.h"

namespace engine {
class Template;
}

namespace game {

class AnimatorMagnitudeSetterUpdated;
class TimerElement;

/// The prop a patient drinks from when a potion heals it.
class InfirmaryCustomerPotion : public engine::Component {
public:
    /// Grows into the hand.
    void Load(engine::Transform& hand);
    /// Shrinks away, then goes.
    void Remove();
};

/// A sick inmate. It waits on a path, lies down on the bed it is given and asks for items; healed, it gets up and
/// walks out.
class CustomerBrainInfirmary : public CustomerBrain {
public:
    using CustomerBrain::GetTask;

    // Authored.
    engine::Ref<AnimatorMagnitudeSetterUpdated> magnitudeSetter;
    /// The sickness animations it may start with; the changes then run through 1 to their number.
    std::vector<int> sickTypes;
    /// Author it disabled.
    engine::Ref<TimerElement> animationTimer;
    /// Played while drinking a potion.
    BehaviourAnimationType healAction = BehaviourAnimationType::Idle1;
    /// The template of an InfirmaryCustomerPotion.
    engine::Ref<engine::Template> potionTemplate;
    /// Played as a VIP gets up.
    BehaviourAnimationType wakeUp = BehaviourAnimationType::Idle1;

    /// The path that makes a patient sets it up.
    CustomerBrainInfirmary() { selfInitDisabled = true; }

    void InitProperties() override;
    /// Patients walk paths, not roads.
    void Init(engine::Ref<CustomerRoad>, QuestType) override {}
    void ExecuteSnapAction() override;
    /// Sets off for the bed.
    void GetTask(InfirmaryBed& bed) override;

    /// The present sickness animation.
    int SickIndex() const { return _index; }
    bool OnBed() const { return _onBed; }
    /// The bed it was given, if any.
    engine::Ref<InfirmaryBed> Bed() const { return _bed; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAnimationTimerFinished();
    void SetCanPlayVomit(bool state);
    void ListenToBed(InfirmaryBed& bed);
    void StopListeningToBed(InfirmaryBed& bed);
    void ExecuteBedTask(engine::Ref<InfirmaryBed> bed);
    void OnLyingDown(engine::Ref<InfirmaryBed> bed);
    void Recover(InfirmaryBed& bed);

    void OnComplete(InfirmaryBed& bed);
    void OnInstantHeal(InfirmaryBed& bed);
    void OnForceWalkAway(InfirmaryBed& bed);
    engine::Routine CompleteRoutine(engine::Ref<InfirmaryBed> bed);
    engine::Routine InstantHealRoutine(engine::Ref<InfirmaryBed> bed);
    void ExecuteWalkAwayTask(engine::Ref<InfirmaryBed> bed, bool onLeft);
    void WalkToExit(engine::Ref<InfirmaryBed> bed);
    /// A snap of its own length, after which the usual one applies again.
    void SnapFor(const engine::Transform& target, float duration, Action onComplete);

    engine::Ref<InfirmaryBed> _bed;
    engine::RoutineHandle _bedRoutine;
    bool _animationChangeDisabled = false;
    int _index = 0;
    bool _onBed = false;
};

}  // namespace game
