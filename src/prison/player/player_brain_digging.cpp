/*
 * Ties the player to the ladder checker and the mine controller, whose events drive his animation,
 * physics and movement mode. EnableMining switches between navmesh agent and rigidbody movement.
 * Ladder events set _inLadder, which takes the joystick away and makes Snap refuse, so leaving a
 * ladder must clear it before any snap. Mining events choose the swing animation and reset it once
 * the player moves on.
 */
#include "digging/ladders/ladder_checker.h"
#include "digging/ladders/ladder_controller.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/mining_follower.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/settings/game_settings.h"
#include "idle/characters/character_animator.h"
#include "presentation/audio/sound_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

constexpr char kIsJumping[] = "IsJumping";

bool IsSideways(LookDirection direction) {
    return direction == LookDirection::Right || direction == LookDirection::Left;
}

}  // namespace

// Does nothing for a player whose subscribeToDigEvents is off; UnsubscribeDigLevelEvents tests the
// same flag, so the two stay paired.
void PlayerBrain::SubscribeDigLevelEvents() {
    if (!subscribeToDigEvents) return;
    SubscribeAndCheck(GetObject());
    OnEnableEvent(*this, staminaBar);

    ladderChecker->onLadderAction.Add(this, &PlayerBrain::OnLadderAction);
    ladderChecker->onPointReached.Add(this, &PlayerBrain::OnPointReached);
    ladderChecker->onLadderState.Add(this, &PlayerBrain::OnLadderState);
    ladderChecker->onMovementDirectionChanged.Add(this, &PlayerBrain::OnMovementDirectionChanged);
    ladderChecker->onJumpTriggered.Add(this, &PlayerBrain::OnJumpTriggered);

    // Init comes before the listeners are added, so the controller knows its player by the time
    // they are in place.
    mineController->Init(*this);
    mineController->onMiningStarted.Add(this, &PlayerBrain::OnMiningStarted);
    mineController->onMiningTriggered.Add(this, &PlayerBrain::OnMiningTriggered);
    mineController->onMovementReset.Add(this, &PlayerBrain::OnMovementReset);
    mineController->onSnapState.Add(this, &PlayerBrain::OnSnapState);
}

// The ladder checker and the dig controller drop the listeners of a destroyed player by themselves.
void PlayerBrain::UnsubscribeDigLevelEvents() {
    if (!subscribeToDigEvents) return;
    UnsubscribeEvents();
    OnDisableEvent(*this);
}

void PlayerBrain::EnableMining(bool state, bool isFirstLoad) {
    const GameSettings& settings = *GameSettings::Current();
    // Without a mine controller the player always walks by agent, whatever state asks for, and
    // miningEnabled is left as it was.
    if (!mineController) {
        SetMovement(MovementType::NavmeshAgent);
        capsuleCollider->SetExcludedLayers(settings.playerSettings.idleExcludeLayers);
        StopRigidbody();
        return;
    }
    // Repeated calls with the same state end here, so the sound, the event and the animation reset
    // happen only on a real change.
    if (state == miningEnabled) return;

    SetMovement(state ? MovementType::Rigidbody : MovementType::NavmeshAgent);
    capsuleCollider->SetExcludedLayers(settings.miningSettings.Setting(state).excludeLayers);
    StopRigidbody();
    if (!isFirstLoad) SoundManager::Instance()->PlaySound("camera");
    mineController->EnableMining(state);
    OnMiningStatusChanged.Raise(state);
    characterAnimator->ResetAnimationLayers();
    characterAnimator->SetMining(state);
    // Written after the Raise above, so listeners should go by the argument they receive and not
    // by this field.
    miningEnabled = state;
    if (state && miningFollower) miningFollower->SetPositionInstant();
}

// Sideways swings alternate between two animations by flipping the index between 0 and 1. Starting
// at 0, right, right, down, left play 0, 1, 0, 0: the downward swing uses the index but doesn't
// flip it. Dual-wielding tools start from 0 each time, so the flip has no effect on them.
void PlayerBrain::OnMiningStarted(LookDirection direction, bool useLadder) {
    if (_isCaught) return;
    // Layers are reset only when the direction changes, so repeated swings in one direction follow
    // each other without a reset.
    if (std::exchange(_lastDirection, direction) != direction) characterAnimator->ResetAnimationLayers(true);

    const MineToolItem& tool = *toolHandler->currentTool->mineToolItem;
    if (tool.IsDualWielding()) _miningAnimationIndex = 0;
    characterAnimator->SetEquipmentType(static_cast<int>(tool.equipmentType));
    characterAnimator->SetMiningAnimation(direction, useLadder, tool.equipmentType, _miningAnimationIndex);
    if (IsSideways(direction)) _miningAnimationIndex = 1 - _miningAnimationIndex;
}

// Remembers that the player mined on the ladder. The next climbing step in OnLadderState uses the
// mark up and resets the mining layers once.
void PlayerBrain::OnMiningTriggered() {
    if (_inLadder) _canResetMovement = true;
}

void PlayerBrain::OnMovementReset() {
    // IsDelayedReset fills delay when it returns true; the value is read only in that branch.
    if (float delay; mineController->IsDelayedReset(delay)) {
        StartRoutine(ResetLayersAfter(delay));
    } else {
        characterAnimator->ResetAnimationLayers();
    }
}

engine::Routine PlayerBrain::ResetLayersAfter(float delay) {
    co_await engine::Seconds(delay);
    // Checked again after the wait, because mining or movement may have been disabled meanwhile
    // and the layers may then belong to another animation.
    if (!mineController->MiningDisabled() && !IsMovementDisabled()) characterAnimator->ResetAnimationLayers();
}

void PlayerBrain::OnSnapState(bool state, LookDirection direction) {
    _isSnapping = state;
    if (IsSideways(direction)) SetMagnitude(state ? 1 : 0, false);
}

// Gravity is off exactly while the player is on the ladder. The constraints matter only on leaving
// and isTop only on entering; the other call may pass anything for them.
void PlayerBrain::OnLadderAction(bool state, bool isTop, engine::BodyConstraints constraints) {
    StopRigidbody();
    _inLadder = state;
    rigid->useGravity = !state;
    _isSnapping = false;
    characterAnimator->SetClimbing(state);
    if (state) {
        characterAnimator->SetLadderAnimation(true, isTop);
    } else {
        SetRigidbodyConstraints(constraints);
    }
}

void PlayerBrain::OnLadderState(bool isClimbing, LadderMovement direction) {
    if (_inLadder) {
        StopRigidbody();
        // The test order matters: the mark is consumed only when climbing, so it survives events
        // in which the player hangs still.
        if (isClimbing && std::exchange(_canResetMovement, false)) characterAnimator->ResetAnimationLayers();
    }
    if (!isClimbing) return SetClimbSpeed(0);

    const float speed = GameSettings::Current()->playerSettings.ClimbAnimationMultiplier();
    if (direction == LadderMovement::Forward) return SetClimbSpeed(speed);
    characterAnimator->SetLadderAnimation(true, true);
    // Any direction but Forward uses the top animation with the climb speed negated.
    SetClimbSpeed(-speed);
}

void PlayerBrain::OnMovementDirectionChanged(LadderMovement direction, bool isClimbing) {
    if (direction == LadderMovement::Backward && isClimbing) return characterAnimator->SetLadderAnimation(true, true);
    characterAnimator->ResetAnimationLayers();
}

void PlayerBrain::OnPointReached(bool isTop, LadderController& ladderController) {
    // Has to come first: it clears _inLadder, and Snap returns without moving anyone while that is
    // set.
    OnLadderAction(false, false, ladderController.Constraints());
    GetTransform().SetParent(nullptr);
    if (!isTop) return;

    engine::tween::KillOf(GetTransform());
    // Lifts any position freeze that OnLadderAction has just applied. At the bottom the method has
    // already returned, so there the ladder's constraints stay.
    UnFreezePositions();
    SetRoom(RoomPartType::Room);
    const engine::Transform& exit = *ladderController.topSnapPoint;
    const float seconds = GameSettings::Current()->ladderSettings.reachDuration;
    // With no jump power this is a level-paced slide onto the exit, turning over the same time.
    Snap(exit.Position(), exit.EulerAngles(), seconds, seconds, 0, 0, 0, engine::Ease::Linear, true, false);
}

// Must run off the ladder: Snap would otherwise return early, and OnJumpComplete, which ends the
// jump animation, would never be called.
void PlayerBrain::OnJumpTriggered(engine::Vector3 position, LadderController& ladderController) {
    const LadderJumpRaycastData& jump = GameSettings::Current()->ladderSettings.ladderJumpRaycastData;
    characterAnimator->ResetAnimationLayers();
    characterAnimator->SetBool(kIsJumping, true);
    characterAnimator->SetFloat("JumpSpeed", jump.jumpSpeed);
    SetRigidbodyConstraints(ladderController.Constraints());

    // A deeper hole takes a longer and higher jump.
    const auto depth = static_cast<float>(ladderController.LadderCount());
    // jumpSpeed shortens the base duration and the delay to match the animation, but not the share
    // added per ladder. With duration 1, jumpSpeed 2, an increase of 0.1 and three ladders, the
    // jump takes 0.5 + 0.3 = 0.8 seconds. rotateSpeed is passed as the turn's duration, so a
    // larger value turns the player more slowly.
    Snap(position, miningFollower->GetTransform().EulerAngles(),
         jump.duration / jump.jumpSpeed + jump.ladderCountDurationIncrease * depth, jump.rotateSpeed,
         jump.power + jump.ladderCountPowerIncrease * depth, jump.delay / jump.jumpSpeed, jump.rotateDelay, jump.ease,
         true, false, [this] { OnJumpComplete(); });
    // Raised as the jump sets off, not on landing.
    OnJump.Raise();
}

void PlayerBrain::OnJumpComplete() {
    characterAnimator->SetBool(kIsJumping, false);
    // The checker is enabled again only after landing, so it can't react to the ladder during the
    // flight.
    ladderChecker->SetDisabled(false);
}

}  // namespace game
