/*
 * Leads a patient from waiting, through a bed, to the exit. While it waits, a timer changes its
 * sickness animation; GetTask() ends that, claims a bed, listens to its events and walks there,
 * and once the patient lies down the bed gets its request. From then on the bed decides:
 * onComplete and onInstantHeal each start a routine that ends in ExecuteWalkAwayTask() and
 * WalkToExit(), while onForceWalkAway removes the patient on the spot. _bed links the two until
 * the patient leaves, and _onBed tells whether it had reached the bed.
 */
#include "quests/infirmary/customer_brain_infirmary.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/timers/timer_element.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/animation_event_controller.h"
#include "prison/npc/prison_interactable_object.h"
#include "quests/infirmary/infirmary_bed.h"

namespace game {
namespace {

namespace tween = engine::tween;

const NpcSettings& Npc() { return GameSettings::Current()->npcSettings; }
const InfirmaryLevelData& Tuning() { return RemoteManager::Config().infirmaryLevelData; }

/// Where a patient settles on a spot: its snap point, or the spot itself.
const engine::Transform& SnapPointOf(const PrisonInteractableObject& spot) {
    return spot.snapPoint ? *spot.snapPoint : spot.GetTransform();
}

// The spot's own position stands in when it has no navmesh point.
engine::Vector3 WalkPointOf(const PrisonInteractableObject& spot) {
    return (spot.navmeshPoint ? *spot.navmeshPoint : spot.GetTransform()).Position();
}

}  // namespace

// The potion.

void InfirmaryCustomerPotion::Load(engine::Transform& hand) {
    engine::Transform& pose = GetTransform();
    // Read before the tween below, which starts from zero, so that the potion grows to the size it
    // was made with.
    const engine::Vector3 fullScale = pose.LocalScale();
    pose.SetParent(&hand, engine::Keep::LocalPose);
    pose.SetLocalPosition(engine::kZero);
    pose.SetLocalRotation(engine::kIdentity);
    tween::Scale(pose, fullScale, Npc().customerHealWaitDuration).From(engine::kZero).Ease(engine::Ease::OutBack);
}

void InfirmaryCustomerPotion::Remove() {
    engine::Transform& pose = GetTransform();
    // Finishes a growth that is still running, so that two tweens do not pull at the same scale.
    tween::CompleteOf(pose);
    tween::Scale(pose, 0.0f, Npc().customerHealWaitDuration).Ease(engine::Ease::InBack).OnComplete(this, [this] {
        engine::Destroy(GetObject());
    });
}

// Waiting.

void CustomerBrainInfirmary::OnEnable() {
    CustomerBrain::OnEnable();
    if (animationTimer) animationTimer->onTimerFinished.Add(this, &CustomerBrainInfirmary::OnAnimationTimerFinished);
}

void CustomerBrainInfirmary::OnDisable() {
    CustomerBrain::OnDisable();
    if (animationTimer) {
        animationTimer->onTimerFinished.Remove(this, &CustomerBrainInfirmary::OnAnimationTimerFinished);
    }
    // Set only between GetTask() and leaving; a patient still waiting has no bed to let go of.
    if (_bed) StopListeningToBed(*_bed);
}

void CustomerBrainInfirmary::InitProperties() {
    CharacterBrainBase::InitProperties();
    GetAppearance();
    if (magnitudeSetter) magnitudeSetter->Init(characterAnimator->animator, agent);

    if (!sickTypes.empty()) _index = KelvoStudio::ListExtensions::RandomElement(sickTypes);
    characterAnimator->SetSickType(_index);
    agent->speed = Tuning().GetCustomerSpeed();
    if (animationTimer) animationTimer->StartTimer(Tuning().GetAnimationTimer());
}

// Steps to the next kind and restarts the timer. With three kinds listed, an _index of 3 becomes 4
// and wraps to 1, so the cycle does not give 0, the value Recover() sets for a healed patient.
void CustomerBrainInfirmary::OnAnimationTimerFinished() {
    // Returning before the restart below ends the cycle, since nothing else here starts the timer
    // again after InitProperties().
    if (_animationChangeDisabled) return;
    animationTimer->StartTimer(Tuning().GetAnimationTimer());

    // The changes run through 1 to the number of kinds, whatever kinds were listed.
    if (++_index > static_cast<int>(sickTypes.size())) _index = 1;
    characterAnimator->SetSickType(_index);
    characterAnimator->SetSicknessTrigger();
}

void CustomerBrainInfirmary::ExecuteSnapAction() {
    if (pathAction.executeReachAction) ExecuteBehaviour(pathAction.pathReachAction);
    SetCanPlayVomit(true);
}

void CustomerBrainInfirmary::SetCanPlayVomit(bool state) {
    if (characterAnimator && characterAnimator->animationEventController) {
        characterAnimator->animationEventController->SetCanPlayVomit(state);
    }
}

// The bed.

void CustomerBrainInfirmary::ListenToBed(InfirmaryBed& bed) {
    _bed = bed;
    bed.onComplete.Add(this, &CustomerBrainInfirmary::OnComplete);
    bed.onInstantHeal.Add(this, &CustomerBrainInfirmary::OnInstantHeal);
    bed.onForceWalkAway.Add(this, &CustomerBrainInfirmary::OnForceWalkAway);
}

// Leaves _bed set, because the patient may still be getting up from it; WalkToExit() and
// OnForceWalkAway() clear it.
void CustomerBrainInfirmary::StopListeningToBed(InfirmaryBed& bed) {
    bed.onComplete.Remove(this, &CustomerBrainInfirmary::OnComplete);
    bed.onInstantHeal.Remove(this, &CustomerBrainInfirmary::OnInstantHeal);
    bed.onForceWalkAway.Remove(this, &CustomerBrainInfirmary::OnForceWalkAway);
}

void CustomerBrainInfirmary::GetTask(InfirmaryBed& bed) {
    SetCanPlayVomit(false);
    // Set before the walk, so a timer already running cannot trigger a sickness animation on the
    // way or in bed.
    _animationChangeDisabled = true;
    bed.AssignCustomer(*this, isVip);
    ListenToBed(bed);

    ExecuteBehaviour(pathAction.pathWalkAction);
    const PrisonInteractableObject& approach = isVip ? *bed.Interactable2() : *bed.Interactable();
    MoveTo(WalkPointOf(approach), 0, [this, target = engine::Ref<InfirmaryBed>(bed)] { ExecuteBedTask(target); });
}

// Plain Snap() calls share SnapDuration, so the special length is put back as soon as this snap
// has been started.
void CustomerBrainInfirmary::SnapFor(const engine::Transform& target, float duration, Action onComplete) {
    const float usual = SnapDuration;
    SnapDuration = duration;
    Snap(target, std::move(onComplete));
    SnapDuration = usual;
}

void CustomerBrainInfirmary::ExecuteBedTask(engine::Ref<InfirmaryBed> bed) {
    // Counts from arrival, before the patient has lain down; OnForceWalkAway() passes this on to
    // the bed.
    _onBed = true;
    ExecuteBehaviour(pathAction.pathFinishAction);
    SetAgentState(false);

    const engine::Transform& lieDown = SnapPointOf(*bed->Interactable());
    const Action onLyingDown = [this, bed] { OnLyingDown(bed); };
    if (!isVip) return Snap(lieDown, onLyingDown);

    // A VIP comes round by its own side first.
    SnapFor(SnapPointOf(*bed->WakeUpInteractable()), Npc().sleepSnapDuration,
            [this, bed, onLyingDown] { Snap(SnapPointOf(*bed->Interactable()), onLyingDown); });
}

void CustomerBrainInfirmary::OnLyingDown(engine::Ref<InfirmaryBed> bed) {
    // The snap takes time, and the bed may be gone by the end of it.
    if (bed) bed->AddRequest(moneyMultiplier);
}

void CustomerBrainInfirmary::Recover(InfirmaryBed& bed) {
    // Comes first, so that no second outcome from the bed can start another departure over this
    // one.
    StopListeningToBed(bed);
    bed.IsCustomerRecovered = true;
    characterAnimator->SetSickType(0);
}

// Healed.

void CustomerBrainInfirmary::OnComplete(InfirmaryBed& bed) {
    Recover(bed);
    // Both ways of healing share _bedRoutine, so at most one of their routines runs at a time.
    StopRoutine(_bedRoutine);
    _bedRoutine = StartRoutine(CompleteRoutine(bed));
}

engine::Routine CustomerBrainInfirmary::CompleteRoutine(engine::Ref<InfirmaryBed> bed) {
    co_await engine::Seconds(Npc().customerBedCompleteDuration);
    // An ordinary patient leaves right after the pause. A VIP first plays its waking, slides to
    // the third wake-up point and waits once more, then leaves by the left side.
    if (!isVip) {
        ExecuteWalkAwayTask(bed, false);
        co_return;
    }
    ExecuteBehaviour(wakeUp);
    const engine::Tween slide =
        tween::Move(GetTransform(), SnapPointOf(*bed->WakeUpInteractable3()).Position(), Npc().leftSnapDuration)
            .Delay(Npc().leftSnapDelay);
    co_await slide;
    co_await engine::Seconds(Npc().wakeUpSleepDuration);
    ExecuteWalkAwayTask(bed, true);
}

void CustomerBrainInfirmary::OnInstantHeal(InfirmaryBed& bed) {
    Recover(bed);
    ExecuteBehaviour(healAction);
    StopRoutine(_bedRoutine);
    _bedRoutine = StartRoutine(InstantHealRoutine(bed));
}

engine::Routine CustomerBrainInfirmary::InstantHealRoutine(engine::Ref<InfirmaryBed> bed) {
    engine::Ref<InfirmaryCustomerPotion> potion;
    const auto& events = characterAnimator->animationEventController;
    // Without a template or a right hand the healing runs just the same, with the same waits but
    // no potion.
    if (potionTemplate && events && events->rightHand) {
        potion = potionTemplate->Instantiate().GetComponent<InfirmaryCustomerPotion>();
        if (potion) potion->Load(*events->rightHand);
    }
    // The same choice as in WalkPointOf(), but kept as a transform, since Snap() takes one and not
    // a position.
    const engine::Transform& getUp = bed->WalkAwayInteractable()->navmeshPoint
                                         ? *bed->WalkAwayInteractable()->navmeshPoint
                                         : bed->WalkAwayInteractable()->GetTransform();
    // Nothing waits for this snap; the routine goes on by the durations below alone.
    Snap(getUp);

    co_await engine::Seconds(Npc().customerHealDuration);
    if (potion) potion->Remove();
    // As long as the potion's shrinking in Remove(), so the patient sets off about when the potion
    // has vanished.
    co_await engine::Seconds(Npc().customerHealWaitDuration);

    // It leaves by the ordinary side, VIP or not, and the bed is paid as it goes.
    ExecuteWalkAwayTask(bed, false);
    if (bed) bed->InvokeComplete(true);
}

// Leaving.

void CustomerBrainInfirmary::ExecuteWalkAwayTask(engine::Ref<InfirmaryBed> bed, bool onLeft) {
    _onBed = false;
    // Raised as the patient starts to get up, well before it reaches the exit.
    onTaskComplete.Raise();

    const Action walk = [this, bed] { WalkToExit(bed); };
    if (onLeft) {
        SnapFor(SnapPointOf(*bed->WakeUpInteractable2()), Npc().wakeUpSnapDuration, walk);
    } else {
        Snap(SnapPointOf(*bed->WalkAwayInteractable()), walk);
    }
    // Starts along with the snap rather than after it, so the patient is already in its walk
    // behaviour while it slides off the bed.
    ExecuteBehaviour(pathAction.pathWalkAction);
}

void CustomerBrainInfirmary::WalkToExit(engine::Ref<InfirmaryBed> bed) {
    const engine::Vector3 exit = bed->ExitPoint();
    // Cleared before the walk, so that the patient's later destruction no longer touches the bed,
    // which may have a new patient by then. The exit was copied above for the same reason: the
    // walk does not need the bed.
    _bed = nullptr;
    MoveTo(
        exit, 0, [this] { engine::Destroy(GetObject()); },
        [bed] {
            if (bed) bed->UnAssignCustomer();
        });
}

// Forced away for a VIP.

void CustomerBrainInfirmary::OnForceWalkAway(InfirmaryBed& bed) {
    // Detached and forgotten first, so neither the calls below nor OnDisable() lead back from the
    // bed to a patient that is going.
    StopListeningToBed(bed);
    _bed = nullptr;
    // The bed learns whether the patient had reached it: false while still walking there, true
    // from arrival until it gets up.
    bed.InvokeComplete(_onBed);
    onTaskComplete.Raise();
    bed.SetHasVipCustomer(false);
    bed.IsCustomerRecovered = false;
    bed.SetHasCustomer(false);
    // Follows the clearing of all three states, so whoever hears that the bed is available finds
    // it empty.
    bed.TryInvokeAvailable();
    engine::Destroy(GetObject());
}

}  // namespace game
