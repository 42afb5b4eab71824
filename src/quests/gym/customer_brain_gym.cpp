/*
 * Takes one trainee through a workout as a chain of callbacks and routines. GetTask() claims the
 * machine and, after a short delay, sends him there; on arrival he hops or slides on, and the
 * machine's request opens. The machine's onReady event then starts the timed workout, at whose end
 * he heads for the exit while the machine is freed, emptied and paid for. _taskRoutine holds first
 * the delayed departure and later the workout, and _machine stays set until he leaves.
 */
#include "quests/gym/customer_brain_gym.h"

#include "engine/engine.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "idle/characters/character_animator.h"
#include "idle/storages/storage.h"
#include "minigames/daily_training/character_work_action_property.h"

namespace game {
namespace {

constexpr float kSetOffDelay = 0.5f;
constexpr float kClipFade = 0.15f;
constexpr float kSnapOnDuration = 0.3f;

}  // namespace

void CustomerBrainGym::InitProperties() {
    CharacterBrainBase::InitProperties();
    GetAppearance();
    if (magnitudeSetter) magnitudeSetter->Init(characterAnimator->animator, agent);
}

void CustomerBrainGym::OnDisable() {
    CustomerBrain::OnDisable();
    // Covers a trainee disabled before his workout ends, whom the machine's events would otherwise
    // still call. Later _machine is null, and TaskRoutine has already removed the listeners.
    if (_machine) Unsub(*_machine);
}

void CustomerBrainGym::GetTask(GymWorkItem& machine) {
    _clipContainer = machine.GetClipContainer();
    _machine = machine;
    machine.SetCustomerAssign(true, *this);
    // Those who are there when the player comes in are already at their machines.
    if (isStarter) WarpAgent(machine.WorkPoint());
    _taskRoutine = StartRoutine(DelayedMovementTaskRoutine(machine));
}

engine::Routine CustomerBrainGym::DelayedMovementTaskRoutine(engine::Ref<GymWorkItem> machine) {
    co_await engine::Seconds(kSetOffDelay);
    if (!machine) co_return;
    StopMoveRoutine();
    MoveTo(machine->WorkPoint(), 0, [this, machine] {
        if (!machine) return;
        if (!_clipContainer.snapOnWork) return ExecuteActions(machine, true);
        const float usual = SnapDuration;
        // The shorter duration is meant for this one slide; the usual value is put back right
        // after the call, so later snaps keep their own length.
        SnapDuration = kSnapOnDuration;
        Snap(*machine->WorkTransform(), [this, machine] {
            if (machine) ExecuteActions(machine, false);
        });
        SnapDuration = usual;
    });
}

void CustomerBrainGym::ExecuteActions(engine::Ref<GymWorkItem> machine, bool jump) {
    CrossFade(_clipContainer.idle);
    SetAgentState(false);
    // The request opens once he has landed on the machine. A machine that does not jump its trainees asks at once:
    // its jump would never end, and he would wait on it for good.
    if (jump && machine->Property().jumpEnabled) {
        machine->Property().JumpTarget(GetTransform(), [machine] {
            if (machine) machine->CreateRequests();
        });
    } else {
        machine->CreateRequests();
    }
    machine->onReady.Add(this, &CustomerBrainGym::OnReady);
    machine->onItemWillEquip.Add(this, &CustomerBrainGym::OnItemWillEquip);
}

void CustomerBrainGym::OnReady(GymWorkItem& machine) {
    // The machine raises onReady on every storage update while the request is full. Without this
    // removal, a further update would restart the workout from the beginning.
    machine.onReady.Remove(this, &CustomerBrainGym::OnReady);
    StopRoutine(_taskRoutine);
    _taskRoutine = StartRoutine(TaskRoutine(machine));
}

engine::Routine CustomerBrainGym::TaskRoutine(engine::Ref<GymWorkItem> machine) {
    // A trainee who slid on only stood at the machine while waiting, so his jump comes now; the
    // others tried theirs on arrival.
    if (_clipContainer.snapOnWork) machine->Property().JumpTarget(GetTransform());
    SetRagdoll(machine->RagdollEnabled());
    CrossFade(_clipContainer.work);
    _isTraining = true;
    machine->SetWorkState(true);

    co_await engine::Seconds(machine->Data().workDuration);
    if (!machine) co_return;

    Unsub(*machine);
    CrossFade(_clipContainer.idle);
    if (characterAnimator && characterAnimator->transformIdPairHandler) {
        characterAnimator->transformIdPairHandler->DestroyItems();
    }
    _isTraining = false;
    machine->SetWorkState(false);
    MoveToExitAndDestroy(machine);

    // This raises OnUpdated, so the dequeue handler may hand the machine to the next trainee
    // within the call. He sets off only 0.5 seconds later, so the clearing below cannot wipe his
    // request.
    machine->SetCustomerAssign(false, *this);
    machine->storage->Clear();
    machine->storage->SetCapacity(0);
    machine->DropMoney(GetTransform().Position(), moneyMultiplier);
    GymWorkItem::OnComplete.Raise();
    GymWorkItem::OnUpdated.Raise();
    SetRagdoll(false);
}

void CustomerBrainGym::MoveToExitAndDestroy(engine::Ref<GymWorkItem> machine) {
    // Copied now, because the walk may start after a jump and must not depend on the machine still
    // being there.
    const engine::Vector3 exit = machine->ExitPosition();
    _machine = nullptr;
    const auto walk = [this, exit] {
        StopMoveRoutine();
        MoveTo(exit, 0, [this] { engine::Destroy(GetObject()); });
    };
    CharacterWorkActionProperty& property = machine->Property();
    if (!property.jumpEnabled) return walk();
    property.JumpSnap(GetTransform(), walk);
}

void CustomerBrainGym::OnItemWillEquip(const std::string& itemId) {
    if (characterAnimator && characterAnimator->transformIdPairHandler) {
        characterAnimator->transformIdPairHandler->CreateItem(itemId);
    }
}

void CustomerBrainGym::Unsub(GymWorkItem& machine) {
    machine.onReady.Remove(this, &CustomerBrainGym::OnReady);
    machine.onItemWillEquip.Remove(this, &CustomerBrainGym::OnItemWillEquip);
}

void CustomerBrainGym::CrossFade(const std::shared_ptr<const engine::AnimationClip>& clip) {
    // A machine without clip containers hands out null clips; the trainee then simply keeps his
    // current animation.
    if (clip && characterAnimator) characterAnimator->SetBehavioursAnimation(*clip, kClipFade);
}

void CustomerBrainGym::SetRagdoll(bool state) {
    if (characterAnimator) characterAnimator->ragdollEffect.SetActivity(state);
}

}  // namespace game
