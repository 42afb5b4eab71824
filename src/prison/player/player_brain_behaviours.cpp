/*
 * Plays scripted behaviours on the player: walk to a spot, run a chain of clips, step back out,
 * hand control back. Callers set a spot with SetInteractable and then call SetBehaviour, which
 * starts BehaviourRoutine. While hasBehaviour is set, further requests are dropped and
 * IsMovementDisabled blocks the joystick, so whoever needs to interrupt must go through
 * KillBehaviour first. Being caught by a guard runs on the same path, and the end of the routine
 * then closes the caught state.
 */
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/settings/game_settings.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

using Behaviour = BehaviourAnimationType;

// hasBehaviour stays set through this pause, so the joystick and new behaviours remain blocked for
// one more second after the last clip.
constexpr float kPauseAfterBehaviour = 1;
// Seconds, not distance: WalkTo adds up frame times against it.
constexpr float kLongestWalk = 4;
constexpr float kWalkToGuardDelay = 0.3f;

}  // namespace

void PlayerBrain::SetInteractable(engine::Ref<PrisonInteractableObject> spot) { myInteractableObject = spot; }

// A request made while another behaviour runs is ignored, not queued. The routine receives the
// spot held at this moment, so a later SetInteractable doesn't redirect it.
void PlayerBrain::SetBehaviour(Behaviour type, bool isEvent) {
    if (hasBehaviour) return;
    const BehaviourAnimationData& data = characterAnimator->behaviourAnimationsAsset->GetAnimationData(type);
    lastBehaviour = std::exchange(currentBehaviour, type);
    hasBehaviour = true;
    behaviourRoutine = StartRoutine(BehaviourRoutine(data, myInteractableObject));
    hasEventAnim = isEvent;
}

// Both parameters are taken by value because the coroutine outlives the SetBehaviour call that
// starts it.
engine::Routine PlayerBrain::BehaviourRoutine(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot) {
    if (spot) co_await WalkTo(spot, data.doJump, data.doLook);
    // A player who did not get there acts where he stands.
    if (spot && moveRoutine) {
        StopMoveRoutine();
        // Clearing the local spot also skips the SnapAction below, since a player who never
        // snapped in must not be snapped out.
        spot = nullptr;
    }
    characterAnimator->UseAnimationParticle(data.particle);
    characterAnimator->PlaySound(data.clipId, data.soundDelay);

    for (const engine::ClipPtr& clip : data.animationChain) {
        // Ends the walking animation that AnimateAfter may have switched on, undamped so that it
        // doesn't blend into the clip.
        animateOnDisabled = false;
        SetMagnitude(0, false);
        co_await PlayBehaviourClip(*clip, data);
    }
    // A looping behaviour repeats the last clip of its chain until isLooping is cleared from
    // outside this routine. The flag is only tested between clips, so the current one plays out
    // first. The chain must not be empty here, as back() needs an element.
    characterAnimator->isLooping = data.isLooping;
    while (characterAnimator->isLooping) co_await PlayBehaviourClip(*data.animationChain.back(), data);

    if (spot) SnapAction(data.doJump, data.doLook, *spot->navmeshPoint, false);
    if (_isCaught) FinishBeingCaught();
    characterAnimator->ResetAnimationLayers();
    animateOnDisabled = false;

    co_await engine::Seconds(kPauseAfterBehaviour);
    // Cleared so that the next behaviour, if it names no spot, doesn't walk to this one.
    myInteractableObject = nullptr;
    hasBehaviour = hasEventAnim = false;
}

// The player cannot move meanwhile, so unlike other walks this one gives up: the way may lead over the shaft's mouth,
// which takes the agent away, or be shut.
engine::Routine PlayerBrain::WalkTo(engine::Ref<PrisonInteractableObject> spot, bool doJump, bool doLook) {
    MoveTo(spot->navmeshPoint->Position(), 0, [this, spot, doJump, doLook] {
        if (spot->snapPoint) SnapAction(doJump, doLook, *spot->snapPoint, true);
    });
    // Setting off stops the player's agent, which otherwise only ever follows the joystick.
    SetAgentStopped(false);
    // A set moveRoutine means the walk is still under way. If it is still set when the loop ends,
    // through a disabled agent or the time limit, BehaviourRoutine takes the walk as failed.
    for (float walked = 0; moveRoutine && agent->Enabled() && walked < kLongestWalk; walked += engine::Time::Delta()) {
        co_await engine::NextFrame();
    }
}

// Starts the clip at once and returns the time it takes at data.speed. The caller does the
// waiting, which lets AcceptBribe use the length for a delayed call instead.
engine::Wait PlayerBrain::PlayBehaviourClip(const engine::AnimationClip& clip, const BehaviourAnimationData& data) {
    characterAnimator->SetBehavioursAnimation(clip, data.animationLayerId, AccessoryType::None);
    return engine::Seconds(CharacterAnimator::GetClipLength(clip, data.speed));
}

void PlayerBrain::StopBehaviourAnimation() {
    KillBehaviour();
    characterAnimator->ResetAnimationLayers(true);
}

// Clears the state that the routine would have cleared at its end, since a stopped routine never
// gets there. Without it hasBehaviour would stay set and block movement and later behaviours.
void PlayerBrain::KillBehaviour() {
    StopRoutine(std::exchange(behaviourRoutine, {}));
    // Otherwise the agent would walk on to the spot under the joystick's feet.
    StopMoveRoutine();
    myInteractableObject = nullptr;
    hasEventAnim = hasBehaviour = animateOnDisabled = false;
}

void PlayerBrain::PlayCaughtRealizeAnim() {
    characterAnimator->AnimatorResetRoutine(GameSettings::Current()->playerSettings.caughtResetDuration);
    DisableMiningRoutine();
    SetBehaviour(_inLadder ? Behaviour::Idle2 : Behaviour::LookAround, false);
}

void PlayerBrain::DisableMiningRoutine() {
    if (!mineController || mineController->Disabled()) return;
    characterAnimator->ResetAnimationLayers(true);
    mineController->DisableRoutine();
}

// The spot is set before SetBehaviour, which reads it on starting. During the walk hasBehaviour
// disables movement, so MoveAndRotate would show a standing player; AnimateAfter turns the walking
// animation on after 0.3 seconds.
void PlayerBrain::EmoteTowardsGuard() {
    StartRoutine(AnimateAfter(kWalkToGuardDelay));
    SetInteractable(PrisonLevelController::Instance()->GetCurrentRoom()->GetInteractableObject(Behaviour::GiveKiss));
    SetBehaviour(Behaviour::GiveKiss, false);
}

engine::Routine PlayerBrain::AnimateAfter(float delay) {
    co_await engine::Seconds(delay);
    animateOnDisabled = true;
}

void PlayerBrain::OnGuardCaught() {
    _isCaught = true;
    GetCaughtWithoutEventInvoke();
}

void PlayerBrain::GetCaughtWithoutEventInvoke() {
    PrisonLevelController& level = *PrisonLevelController::Instance();
    level.SetLastVisitedRoomId(level.GetCurrentRoom()->roomId);
    // SetBehaviour refuses while a behaviour runs, so the old one has to go first. This also drops
    // its spot, and the player is caught where he stands.
    KillBehaviour();
    SetBehaviour(CaughtBehaviour(), false);
}

// Being outside outranks both ladder and tool. In a room, a drill on a ladder gives
// CaughtOnStairsDrill, and any other tool off the ladder gives CaughtOnTunnel.
Behaviour PlayerBrain::CaughtBehaviour() const {
    if (_playerRoomState == RoomPartType::Outside) return Behaviour::CaughtOnTunnel;
    if (toolHandler->currentTool->mineToolItem->IsDrill()) {
        return _inLadder ? Behaviour::CaughtOnStairsDrill : Behaviour::CaughtOnTunnelDrill;
    }
    return _inLadder ? Behaviour::CaughtOnStairs : Behaviour::CaughtOnTunnel;
}

// On the mop the guard stays and no end is announced, but the caught flag is cleared either way,
// which lets OnMiningStarted respond again.
void PlayerBrain::FinishBeingCaught() {
    if (!_usingMop) {
        PrisonLevelController::Instance()->WarpGuardAway();
        InvokeCaughtAnimationEnd();
    }
    _isCaught = false;
}

void PlayerBrain::OnLockPickStateChanged(bool state) { characterAnimator->SetLockPicking(state); }

}  // namespace game
