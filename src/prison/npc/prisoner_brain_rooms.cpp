/*
 * Walks an inmate between his cell and the outside as the day turns, and over to another cell
 * after a defeat. The day handlers start routines that wait a little, clear his present task and
 * hand a target to MoveTo(), whose callback releases hasBehaviour when the walk is over.
 * _insideRoom decides which turn of the day concerns him. For a walk through a door SubDoor()
 * makes him an opener and watches the exit, and OnDoorExit() later shuts and disables the door
 * behind him.
 */
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/saving/persist_manager.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/doors/idle_door.h"
#include "prison/fights/fight_group.h"
#include "prison/gang/prisoner_gang_state_handler.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

constexpr float kHurryFactor = 1.5f;
constexpr float kWalkHomeDelay = 0.5f;
constexpr float kWakeUpDelay = 0.35f;
constexpr float kAnimatorResetDelay = 0.5f;
constexpr float kDoorDelay = 0.1f;
constexpr float kWalkOutDelay = 1;
constexpr float kQuickWalkOutDelay = 0.3f;

/// So that not everybody turns for home at once.
float Dawdle(int mostSeconds) { return static_cast<float>(engine::Random::Range(2, mostSeconds + 1)); }

}  // namespace

void PrisonerBrain::StartDayOutside(bool gonnaBeNight) {
    // The gang handler is asked only if CanFollowPlayer() holds. An inmate it does not place is
    // warped to the point that belongs to his own index.
    const bool isWithPlayer = CanFollowPlayer() && gangStateHandler->TryInstantFollow(*agent);
    if (!isWithPlayer) WarpAgent(*prisonRoom->NavmeshPoint(index));
    _insideRoom = false;
    // The inmate of the player's cell is about to be removed, and must not lock the player out first.
    if (!prisonRoom->IsPlayerRoom()) prisonRoom->door->ForceClose();
    _canPlayBehaviour = true;
    if (gonnaBeNight) StartRoutine(MoveInsideRoomRoutine(Dawdle(5)));
}

void PrisonerBrain::OnDayChanged(bool state) {
    // Before the intro cutscene is done a new day leaves him in his cell. _insideRoom keeps an
    // inmate who is already outside from setting out again.
    if (PersistManager::Instance()->IsIntroCutSceneDone() && state && _insideRoom) StartRoutine(MoveOutOfRoom());
}

void PrisonerBrain::OnDayGonnaChange(bool state) {
    if (!state && !_insideRoom) StartRoutine(MoveInsideRoomRoutine(Dawdle(4)));
}

// Going home.

engine::Routine PrisonerBrain::MoveInsideRoomRoutine(float v) {
    co_await engine::Seconds(v);
    MoveInsideOfRoom();
}

void PrisonerBrain::MoveInsideOfRoom() {
    // Held in a local because the task is reset next, and the spot is still needed to get him off
    // it.
    const engine::Ref<PrisonInteractableObject> spot = myInteractableObject;
    ResetTask();
    StopBehaviourAnimation();
    hasBehaviour = true;
    // Set as he sets out, not on arrival, so a morning that breaks during the walk can already
    // send him out again.
    _insideRoom = true;
    // From the default, so that a walk that is cut short does not leave him faster for good.
    agent->speed = defaultAgentSpeed * kHurryFactor;

    // Without a spot to get off, he heads for the door from where he stands.
    if (!spot || !spot->snapPoint) {
        SubDoor();
        MoveToPointSnap(*prisonRoom->Point());
        return;
    }
    const BehaviourAnimationData& data = BehaviourData(currentBehaviour);
    // He has to be back on the navmesh before he can walk, so the door and the walk home wait for
    // the end of this snap.
    SnapAction(data.doJump, data.doLook, *spot->navmeshPoint, true, [this] {
        SubDoor();
        characterAnimator->ResetAnimationLayers();
        MoveToPointSnap(*prisonRoom->Point());
    });
}

void PrisonerBrain::MoveToPointSnap(const engine::Transform& point) {
    MoveTo(point.Position(), kWalkHomeDelay, [this] {
        // The hurry ends on arrival: a default speed of 2 is 3 on the way home and 2 again here.
        agent->speed = defaultAgentSpeed;
        isMoving = hasBehaviour = false;
        _insideRoom = true;
    });
}

// Going out.

engine::Routine PrisonerBrain::MoveOutOfRoom() {
    if (_fightOnce) SetInvaderState(false);
    co_await engine::Seconds(kWakeUpDelay);

    ResetTask();
    StopBehaviourAnimation();
    hasBehaviour = true;
    agent->speed = defaultAgentSpeed;
    // Both routines run beside this one. The door is seen to 0.1 s from here and the animator
    // reset after 0.5 s, while MoveTo() gets a delay of 1 s, or 0.3 s after a claim that did not
    // move him.
    StartRoutine(ResetWithDelay());
    StartRoutine(TrySubDoor());

    const engine::Ref<engine::Transform> target = prisonRoom->NavmeshPoint(index);
    _insideRoom = false;
    // Reading the flag also clears it, so the shorter delay serves a single walk.
    const float delay = std::exchange(_randomBlocked, false) ? kQuickWalkOutDelay : kWalkOutDelay;
    // The target is captured because prisonRoom can change during the walk; he must snap to the
    // point he walked to.
    MoveTo(target->Position(), delay, [this, target] {
        hasBehaviour = false;
        Snap(*target);
    });
}

engine::Routine PrisonerBrain::ResetWithDelay() {
    co_await engine::Seconds(kAnimatorResetDelay);
    characterAnimator->Reset();
}

// The door.

engine::Routine PrisonerBrain::TrySubDoor() {
    co_await engine::Seconds(kDoorDelay);
    if (!prisonRoom->IsPlayerRoom()) SubDoor();
}

void PrisonerBrain::SubDoor() {
    IdleDoor& door = *prisonRoom->door;
    door.AddOpener(this);
    WatchDoor(door);
    // Undoes the SetDisable(true) with which the last exit left the door.
    door.SetDisable(false);
    SetObstacle(true);
}

void PrisonerBrain::WatchDoor(IdleDoor& door) {
    // He still holds it in the evening from going out in the morning.
    door.onTriggerExit.RemoveAll(this);
    door.onTriggerExit.Add(this, &PrisonerBrain::OnDoorExit);
}

void PrisonerBrain::SetObstacle(bool state) {
    if (_previousRoom) _previousRoom->door->SetPlayerObstacle2(state);
    // The old room is let go only after its door has been told. From then on this does nothing
    // until a claim sets _previousRoom again.
    if (!state) _previousRoom = nullptr;
}

void PrisonerBrain::OnDoorExit(IdleDoor& door, engine::Ref<CharacterBrainBase> character) {
    // As a rule his own position must pass IsCloseToSnap() for an exit to count. A claim waives
    // that for his next exit.
    if (!_snapCheckDisabled && !door.IsCloseToSnap(GetTransform().Position())) return;
    // Others leave through the same door. This test comes before the waiver is cleared, so that
    // their exits do not use it up.
    if (character != engine::Ref<CharacterBrainBase>(this)) return;

    _snapCheckDisabled = false;
    prisonRoom->door->RemoveOpener(this);
    door.onTriggerExit.RemoveAll(this);
    // While another inmate is on the door it stays open and enabled, and the old room's obstacle
    // stays as it is.
    if (prisonRoom->door->HasPrisonerBrain()) return;
    door.ForceClose();
    door.SetDisable(true);
    SetObstacle(false);
}

// Moving out after a defeat.

void PrisonerBrain::MoveToRoom(const PrisonRoom& room) {
    ResetTask();
    hasBehaviour = true;
    // SubDoor() works on prisonRoom and not on the argument, so the caller must assign the new
    // room first.
    SubDoor();
    characterAnimator->ResetAnimationLayers();
    characterAnimator->SetMagnitude(1);
    MoveTo(room.Point()->Position(), 0, [this] {
        hasBehaviour = false;
        characterAnimator->SetMagnitude(0);
    });
}

void PrisonerBrain::ClaimRoomAndMoveToNext(bool subEnabled) {
    const auto level = PrisonLevelController::Instance();
    const engine::Ref<PrisonRoom> oldRoom = prisonRoom;
    level->ClaimRoom(oldRoom->roomId);
    // With subEnabled he walks over now, and the old door is watched so that it shuts behind him.
    // Without it only his room changes, and the flag shortens his next walk out.
    if (subEnabled) {
        WatchDoor(*oldRoom->door);
        _snapCheckDisabled = true;
    } else {
        _randomBlocked = true;
    }
    oldRoom->hasFighter = false;

    const engine::Ref<PrisonRoom> newRoom = level->GetPrisonerClaimableRoom();
    // With no other cell to go to he keeps prisonRoom as it was, but the old cell has already lost
    // its hasFighter mark.
    if (!newRoom || newRoom == oldRoom) {
        level->LogClaimableRooms(
            fmt::format("Room claim error happened, fighter removed. \nIs room null:{0} Is room same:{1}",
                        newRoom ? "False" : "True", newRoom == oldRoom ? "True" : "False"));
        fightGroup->RemoveArea(true);
        oldRoom->door->onTriggerExit.RemoveAll(this);
        return;
    }

    prisonRoom = newRoom;
    if (subEnabled) {
        // Must be set before MoveToRoom(), whose SubDoor() turns on the obstacle of the old room's
        // door.
        _previousRoom = oldRoom;
        MoveToRoom(*newRoom);
    }
    newRoom->hasFighter = true;
    fightGroup->RemoveArea(false);
}

}  // namespace game
