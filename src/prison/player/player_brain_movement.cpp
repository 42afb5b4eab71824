/*
 * Moves the player on each physics step from the joystick, and by tweens when he is snapped,
 * blasted or put on the mop machine. IsMovementDisabled gathers the conditions that take the
 * joystick away, many of them set by the behaviour, digging and fight code. MovementType decides
 * whether rigidbody, transform or navmesh agent carries out a step. Snap is the shared way to move
 * him to a point: it blocks input if asked, runs the tweens and calls back when the move is over.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "foundation/extensions/rigidbody_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/managers/input_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "idle/characters/character_animator.h"
#include "prison/player/player_brain.h"
#include "quests/mop/mop_machine.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Time;
using engine::Vector3;

// With direct movement, a joystick tilt below this shows a standing player and anything from it
// upwards shows full speed.
constexpr float kDirectMovementThreshold = 0.01f;
constexpr float kMagnitudeDampSeconds = 0.05f;
constexpr float kMopPoseDelay = 0.1f;

const PlayerSettings& Settings() { return GameSettings::Current()->playerSettings; }

float OrSnapDuration(float seconds) {
    return seconds > 0 ? seconds : GameSettings::Current()->roomSettings.snapDuration;
}

}  // namespace

// The order matters: MoveAndRotate updates the walking flag that TryStoppingRigidbody then reads.
void PlayerBrain::OnPhysicsStep() {
    MoveAndRotate();
    TryStoppingRigidbody();
}

void PlayerBrain::MoveAndRotate() {
    if (IsMovementDisabled()) {
        SetWalking(false);
        // Something else may be moving the player now; animateOnDisabled makes him walk visibly
        // during it.
        SetMagnitude(animateOnDisabled ? 1 : 0, true);
        return;
    }

    const engine::Joystick& joystick = *InputManager::Instance()->joystick;
    Vector3 input(joystick.Horizontal(), 0, joystick.Vertical());
    // Capped because a diagonal push of (1, 1) has length 1.41 and would be faster than a straight
    // one. It is measured before the camera transform, so flattening the input below doesn't slow
    // the player.
    float magnitude = std::min(engine::Length(input), 1.0f);

    // On the mop it is the machine that moves, with the player on it.
    if (!_usingMop) {
        // The camera's tilt would point part of the input into the ground or the air, so the
        // height is removed.
        if (moveRelativelyCamera) input = VectorExtensions::WithY(_camera->GetTransform().TransformDirection(input), 0);
        const bool isPushed = engine::Length(input) > 0;
        SetWalking(isPushed);
        if (isPushed) {
            MoveWith(input, magnitude);
            RotateWith(input);
        }
    }
    if (isDirectMovement) magnitude = magnitude >= kDirectMovementThreshold ? 1 : 0;
    SetMagnitude(magnitude, true);
}

// A forwardSpeed of 4 at half tilt gives a _speed of 2, or 0.04 units in a step of 0.02 seconds.
// Direct movement ignores the tilt and uses the full 4. The input gives only the direction, as its
// length is normalised away.
void PlayerBrain::MoveWith(Vector3 input, float magnitude) {
    _speed = (_speedChanged ? _changedSpeed : forwardSpeed) * (isDirectMovement ? 1 : magnitude);
    const Vector3 step = engine::Normalized(input) * _speed * Time::Delta();
    switch (movementType) {
        case MovementType::Rigidbody: return rigid->MovePosition(rigid->Position() + step);
        case MovementType::Translate: return GetTransform().SetPosition(GetTransform().Position() + step);
        case MovementType::NavmeshAgent: return agent->Move(step);
    }
}

void PlayerBrain::RotateWith(Vector3 input) {
    const Vector3 direction = engine::Normalized(input);
    // A zero vector has no direction to look in, so the player keeps his rotation.
    if (direction == engine::kZero) return;

    // maxDegreeDelta is in degrees per second: 500 with a step of 0.02 seconds allows 10 degrees
    // per call.
    const engine::Quaternion rotation = engine::RotateTowards(
        GetTransform().Rotation(), engine::LookRotation(direction), maxDegreeDelta * Time::kPhysicsStep);
    if (movementType != MovementType::Rigidbody) return GetTransform().SetRotation(rotation);
    // Spin left over from collisions would otherwise add to the rotation set next.
    rigid->SetAngularVelocity(engine::kZero);
    rigid->MoveRotation(rotation);
}

void PlayerBrain::SetMagnitude(float value, bool isDamped) {
    if (!isDamped) return characterAnimator->SetMagnitude(value);
    const float elapsed = movementType == MovementType::Rigidbody ? Time::kPhysicsStep : Time::Delta();
    characterAnimator->SetMagnitudeDamp(value, kMagnitudeDampSeconds, elapsed);
}

// Any single condition is enough to block movement. The listener works the other way round from
// the rest: it must be active for the player to move.
bool PlayerBrain::IsMovementDisabled() const {
    return movementDisabled || _inLadder || _isSnapping || customSnapping || _dollyCartShowing || IsStateActive() ||
           hasBehaviour || inFightCollection || !movementActiveListener->IsStateActive();
}

// Lists the conditions of IsMovementDisabled in the same order, with the last one negated, so that
// each "True" names a reason why the player can't move. A condition added there belongs here too.
std::string PlayerBrain::LogString() const {
    const auto text = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "movementDisabled: {}\n_inLadder: {}\n_isSnapping: {}\ncustomSnapping: {}\n_dollyCartShowing: {}\n"
        "IsStateActive: {}\nhasBehaviour: {}\ninFightCollection: {}\n!movementActiveListener.IsStateActive: {}",
        text(movementDisabled), text(_inLadder), text(_isSnapping), text(customSnapping), text(_dollyCartShowing),
        text(IsStateActive()), text(hasBehaviour), text(inFightCollection),
        text(!movementActiveListener->IsStateActive()));
}

// Keeps an idle player from drifting after a push. While mining the body is left to physics, and
// on a ladder OnLadderState does the stopping.
void PlayerBrain::TryStoppingRigidbody() {
    if (!miningEnabled && !_inLadder && !IsWalking()) StopRigidbody();
}

void PlayerBrain::SetMovement(MovementType type) {
    movementType = type;
    agent->SetEnabled(type == MovementType::NavmeshAgent);
}

// Position freezes are cleared first, so the new set replaces the old one instead of adding to it.
// Rotation freezes set earlier stay.
void PlayerBrain::SetRigidbodyConstraints(engine::BodyConstraints freezeOnly) {
    UnFreezePositions();
    RigidbodyExtensions::FreezeConstraints(*rigid, freezeOnly);
    _rigidbodyConstraint = freezeOnly;
}

void PlayerBrain::UnFreezePositions() {
    RigidbodyExtensions::UnfreezeConstraints(*rigid, engine::BodyConstraints::FreezePosition);
}

// While state is true, speed replaces forwardSpeed; false returns to forwardSpeed, whatever speed
// is passed.
void PlayerBrain::ChangeAgentSpeed(bool state, float speed) {
    _changedSpeed = speed;
    _speedChanged = state;
}

void PlayerBrain::SetCrawling(bool state, float speed) {
    characterAnimator->SetCrawling(state);
    ChangeAgentSpeed(state, speed);
}

// True stops the agent; it doesn't activate it.
void PlayerBrain::SetAgentState(bool state) { SetAgentStopped(state, true); }

// Move and turn are separate tweens with their own durations and delays, and a duration of 0 or
// less means the default snapDuration. On a ladder the call is dropped and onSnapped is never
// called.
void PlayerBrain::Snap(Vector3 pos, Vector3 euler, float durationJump, float durationRotate, float jumpPower,
                       float mDelay, float rotateDelay, engine::Ease ease, bool disableMovement, bool animate,
                       Action onSnapped) {
    if (_inLadder) return;
    KillSnapping();
    durationJump = OrSnapDuration(durationJump);
    if (disableMovement) customSnapping = true;
    animateOnDisabled = animate;

    // The object serves as id for both tweens, so that KillSnapping can end them together.
    tween::Jump(GetTransform(), pos, jumpPower, 1, durationJump).Delay(mDelay).Ease(ease).Id(GetObject());
    tween::Rotate(GetTransform(), euler, OrSnapDuration(durationRotate)).Delay(rotateDelay).Ease(ease).Id(GetObject());
    // Completion follows the move alone: a duration of 0.5 with a delay of 0.2 finishes after 0.7
    // seconds, even if the turn takes longer.
    StartRoutine(FinishSnap(durationJump + mDelay, std::move(onSnapped)));
}

engine::Routine PlayerBrain::FinishSnap(float seconds, Action onSnapped) {
    co_await engine::Seconds(seconds);
    // The flags are cleared before the callback because it may start another snap, as SitOnMop
    // does, and that snap's flags must survive.
    customSnapping = animateOnDisabled = false;
    if (onSnapped) onSnapped();
}

void PlayerBrain::KillSnapping() { tween::Kill(GetObject()); }

// doLook counts only for walking in or out; the jumps ignore it.
void PlayerBrain::SnapAction(bool doJump, bool doLook, const engine::Transform& snapPosition, bool snapIn,
                             Action onComplete) {
    if (doJump) return snapIn ? JumpIn(snapPosition, onComplete) : JumpOut(snapPosition, onComplete);
    snapIn ? MoveIn(snapPosition, doLook, onComplete) : MoveOut(snapPosition, doLook, onComplete);
}

void PlayerBrain::LookAt(Vector3 lookAt, float duration) { tween::LookAtLevel(GetTransform(), lookAt, duration); }

void PlayerBrain::OnMopStateChanged(bool state) {
    StopBehaviourAnimation();
    // A snap still running would go on moving the player after he has been placed on the machine.
    KillSnapping();
    _usingMop = state;
    agent->SetEnabled(!state);
    rigid->useGravity = !state;
    // A level without a machine of its own has nothing to put the player on.
    if (state && mopMachine) {
        mopMachine->GetObject().SetActive(true);
        // Parented first, so that the zero local position and rotation below put him exactly on
        // the machine and he moves along with it.
        GetTransform().SetParent(&mopMachine->GetTransform());
        GetTransform().SetLocalPosition(engine::kZero);
        GetTransform().SetLocalRotation(engine::kIdentity);
    } else if (!state) {
        // Detached before the machine is switched off, so that he is no longer its child when that
        // happens.
        GetTransform().SetParent(nullptr);
        if (mopMachine) mopMachine->GetObject().SetActive(false);
    }
    StartRoutine(TakeMopPose(state));
}

engine::Routine PlayerBrain::TakeMopPose(bool state) {
    co_await engine::Seconds(kMopPoseDelay);
    // Stops any behaviour begun during the short wait, which would otherwise play over the mop
    // pose.
    StopBehaviourAnimation();
    characterAnimator->SetMoping(state);
}

// Brings the player back onto the machine in two snaps: this one moves him there with his rotation
// kept, and SitOnMop then turns him to the machine's. The mop lock is held from here until the
// second snap ends.
void PlayerBrain::RearrangeMop() {
    if (!_usingMop || !CanSnap()) return;
    characterAnimator->SetMoping(false);
    mopLockInvoker->SetActiveState(true);
    Snap(mopMachine->GetTransform().Position(), GetTransform().EulerAngles(), Settings().mopSnapDuration1, 0, 0, 0, 0,
         engine::Ease::Linear, true, true, [this] { SitOnMop(); });
}

void PlayerBrain::SitOnMop() {
    // The job may have ended on the way back to the machine.
    if (!_usingMop) return mopLockInvoker->SetActiveState(false);
    characterAnimator->SetMoping(true);
    const engine::Transform& machine = mopMachine->GetTransform();
    // The 0 selects the default move time, and the lock is released after that time, not after
    // mopSnapDuration2.
    Snap(machine.Position(), machine.EulerAngles(), 0, Settings().mopSnapDuration2, 0, 0, 0, engine::Ease::Linear,
         false, false, [this] { mopLockInvoker->SetActiveState(false); });
}

// A blast during the recovery from an earlier one is ignored.
void PlayerBrain::ApplyBlast(Vector3 blastPosition, float blastForce) {
    if (!blastInvoker->LastState()) StartRoutine(BlastRoutine(blastPosition, blastForce));
}

engine::Routine PlayerBrain::BlastRoutine(Vector3 blastPosition, float blastForce) {
    const Vector3 position = GetTransform().Position();
    // The throw is as long as blastForce however near the blast was. From (3, 0, 0) with a blast
    // at (1, 0, 0) and a force of 2, the player lands at (5, 0, 0).
    const Vector3 thrownTo = position + engine::Normalized(position - blastPosition) * blastForce;
    // Prefers a point on the navmesh within blastForce of the landing place, and keeps the raw
    // point if there is none.
    const Vector3 target = engine::Navigation::SamplePosition(thrownTo, blastForce).value_or(thrownTo);
    if (Settings().lookAtRock) LookAt(target, Settings().blastRotateDuration);
    tween::Jump(GetTransform(), target, Settings().blastJumpPower, 1, Settings().blastJumpDuration);

    blastInvoker->SetActiveState(true);
    characterAnimator->SetBlast();
    // The blast state lasts for the recovery time, counted from the start of the throw and
    // independent of the jump's duration.
    co_await engine::Seconds(Settings().blastRecoverDuration);
    blastInvoker->SetActiveState(false);
}

}  // namespace game
