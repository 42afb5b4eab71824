#pragma once

#include "prison/npc/base_npc.h"

namespace game {

class InfirmaryBed;

/// A doctor: it goes about its ordinary task cycle, and whenever a bed's items have all arrived it walks there and
/// heals the patient.
class InfirmaryBedWorker : public BaseNpc {
public:
    static constexpr float kSnapDuration = 0.3f;

    // Authored.
    /// Played while healing.
    BehaviourAnimationType behaviourType = BehaviourAnimationType::Idle1;
    /// Stands at the bed's right worker point, else at the left.
    bool isRight = true;
    /// Heals for `healDuration` instead of the remote time.
    bool fixHealDuration = false;
    float healDuration = 0;

    /// Takes the oldest waiting bed, or else goes on with the ordinary tasks.
    void LoadCurrentState(bool animated, float delay) override;
    bool OnBedTask() const { return _onBedTask; }
    /// The bed it is on its way to or healing.
    engine::Ref<InfirmaryBed> CurrentBed() const { return _bed; }
    float HealDuration() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBedStateChanged();
    void StartBedTask(InfirmaryBed& bed);
    engine::Routine BedTask(engine::Ref<InfirmaryBed> bed);
    void GiveUpBedTask(engine::Ref<InfirmaryBed> bed);

    engine::Ref<InfirmaryBed> _bed;
    engine::RoutineHandle _bedTask;
    bool _onBedTask = false;
};

}  // namespace game
