#include "quests/infirmary/infirmary_bed_worker.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "foundation/remote/remote_manager.h"
#include "idle/characters/character_animator.h"
#include "quests/infirmary/infirmary_bed.h"
#include "quests/infirmary/infirmary_customer_task_manager.h"

namespace game {

float InfirmaryBedWorker::HealDuration() const {
    return fixHealDuration ? healDuration : RemoteManager::Config().infirmaryLevelData.customerHealDuration;
}

void InfirmaryBedWorker::OnEnable() {
    InfirmaryCustomerTaskManager::OnBedStateChanged.Add(this, &InfirmaryBedWorker::OnBedStateChanged);
}

void InfirmaryBedWorker::OnDisable() {
    InfirmaryCustomerTaskManager::OnBedStateChanged.Remove(this, &InfirmaryBedWorker::OnBedStateChanged);
    if (_bed) _bed->SetWillHeal(false);
    _bed = nullptr;
    _onBedTask = false;
}

void InfirmaryBedWorker::OnBedStateChanged() {
    if (!hasBehaviour) LoadCurrentState(true, 0);
}

void InfirmaryBedWorker::LoadCurrentState(bool /*animated*/, float /*delay*/) {
    if (_onBedTask) return;

    engine::Ref<InfirmaryBed> bed;
    const auto manager = InfirmaryCustomerTaskManager::HasInstance() ? InfirmaryCustomerTaskManager::Instance()
                                                                     : engine::Ref<InfirmaryCustomerTaskManager>();
    // A bed that another doctor already holds is his; its entry is left over and goes.
    while (manager && manager->GetBed(bed)) {
        if (!bed->WillHeal()) return StartBedTask(*bed);
    }
    // A doctor always walks to his next stop at once, the first one too: he is never put there.
    BaseNpc::LoadCurrentState(true, 0);
}

void InfirmaryBedWorker::StartBedTask(InfirmaryBed& bed) {
    _onBedTask = true;
    _bed = bed;
    ClearMovements();
    ClearBehaviours();
    engine::tween::CompleteOf(*parent);
    RevertSnappingParentInstant();
    Animator().ResetAnimationLayers();
    bed.SetWillHeal(true);

    const engine::Ref<InfirmaryBed> target = bed;
    NavmeshMovementData walk;
    walk.position = bed.GetWorkerPoint(isRight)->Position();
    walk.onMovement = [this, target] {
        // Healed by a potion meanwhile, or somebody new asks for items: there is nothing here for a doctor.
        if (!target || target->IsCustomerRecovered || target->HasRequest()) GiveUpBedTask(target);
    };
    walk.onReached = [this, target] {
        if (!target) return GiveUpBedTask(target);
        // The healing starts as he steps up, not once he has settled: from then on a late potion cannot heal the
        // patient a second time.
        Snap(GetTransform(), *target->GetWorkerPoint(isRight), {}, kSnapDuration);
        StopRoutine(_bedTask);
        _bedTask = StartRoutine(BedTask(target));
    };
    navmeshMovementController->MoveTo(std::move(walk));
}

void InfirmaryBedWorker::GiveUpBedTask(engine::Ref<InfirmaryBed> bed) {
    _onBedTask = false;
    ClearMovements();
    const auto agent = navmeshMovementController->Agent();
    if (agent->Enabled()) agent->ResetPath();
    if (bed) bed->SetWillHeal(false);
    _bed = nullptr;
    if (!hasBehaviour) LoadCurrentState(true, 0);
}

engine::Routine InfirmaryBedWorker::BedTask(engine::Ref<InfirmaryBed> bed) {
    StartBehaviour(behaviourType);
    const float duration = HealDuration();
    bed->StartTask(duration);
    ClearMovements();
    navmeshMovementController->SetAgentState(false);

    co_await engine::Seconds(duration);

    navmeshMovementController->SetAgentState(true);
    Animator().ResetAnimationLayers();
    _onBedTask = false;
    _bed = nullptr;
    if (bed) {
        bed->InvokeComplete(true);
        bed->SetWillHeal(false);
    }
    ClearMovements();
    LoadCurrentState(true, 0);
}

}  // namespace game
