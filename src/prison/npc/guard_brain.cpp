/*
 * Runs a guard whose frame loop starts an idle behaviour whenever none is under way. A behaviour
 * is one coroutine: it walks him to a spot if he has one, plays the clips and ends in
 * `FinishBehaviour`, which frees the frame loop to start the next. The night checks bypass the
 * usual choice of spot: they stop what he is doing, mark a new behaviour, set a flag for the
 * outcome and send him off at double pace. The coroutine and its ending read those flags to tell
 * the level what happened.
 */
#include "prison/npc/guard_brain.h"

#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "firstplay/intro/intro_scene_manager.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/saving/persist_manager.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/animation_events_asset.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/doors/idle_door.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/searchers.h"
#include "prison/rooms/prison_room.h"
#include "prison/stealing/steal_quest_data.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kIntroEndDelay = 0.1f;
constexpr float kDayChangeDelay = 1.5f;
constexpr float kHurry = 2;
/// From farther off than this he would come too late to a failed escape.
constexpr float kOutsideCheckRange = 7;

}  // namespace

void GuardBrain::InitDefault() {
    GetDefaultAgentSpeed();
    GetAppearance();
}

void GuardBrain::OnEnable() {
    PrisonLevelBrain::OnEnable();
    // Until the intro is done the frame loop starts nothing; `OnIntroEnd` lifts this.
    _canPlayBehaviour = PersistManager::Instance()->IsIntroCutSceneDone();
    animationEventsAsset = KelvoStudio::ListExtensions::RandomElement(eventBehaviours);
    prisonerSearcher->SetAreaRadius(EventData().distance);

    IntroSceneManager::OnIntroEnd.Add(this, &GuardBrain::OnIntroEnd);
    DayCycleManager::onDayChanged.Add(this, &GuardBrain::OnDayChanged);
    prisonerSearcher->OnBrainStateChanged.Add(this, &GuardBrain::OnBrainStateChanged);
}

void GuardBrain::OnDisable() {
    IntroSceneManager::OnIntroEnd.Remove(this, &GuardBrain::OnIntroEnd);
    DayCycleManager::onDayChanged.Remove(this, &GuardBrain::OnDayChanged);
    prisonerSearcher->OnBrainStateChanged.Remove(this, &GuardBrain::OnBrainStateChanged);
    PrisonLevelBrain::OnDisable();
}

engine::Ref<IdHolder> GuardBrain::CarrierId(const StealQuestData& data) const { return data.guardian; }

// Shifts.

void GuardBrain::OnIntroEnd() {
    tween::DelayedCall(this, kIntroEndDelay, [this] {
        _canPlayBehaviour = true;
        PlayNightPose();
    });
}

void GuardBrain::OnDayChanged(bool isDay) {
    // The shift is fixed when the event comes, not when the delay is over.
    tween::DelayedCall(this, kDayChangeDelay, [this, isDay] { TakeUpShift(isDay); });
}

void GuardBrain::TakeUpShift(bool isDay) {
    ResetBehaviours();
    if (!isDay) return PlayNightPose();
    PutAway(AccessoryType::Flashlight);
    SetBehaviour(BehaviourAnimationType::Thinking, false);
}

// Shows only the first clip and leaves `hasBehaviour` alone, so the pose does not hold up
// `TryPlayBehaviour`.
void GuardBrain::PlayNightPose() {
    const BehaviourAnimationData& data = BehaviourData(BehaviourAnimationType::GuardNight);
    characterAnimator->SetBehavioursAnimation(*data.animationChain.at(0), data.animationLayerId, data.accessoryType);
}

void GuardBrain::PutAway(AccessoryType accessory) {
    characterAnimator->SetAccessoryState(accessory, false);
    characterAnimator->UseAccessoryAction(accessory, false);
}

// Behaviours.

void GuardBrain::TryPlayBehaviour() {
    // Asked every frame; `hasBehaviour` keeps it from restarting a behaviour that is under way.
    if (_canPlayBehaviour && !hasBehaviour) SetBehaviour(EventData().eventIdleAnimation, false);
}

void GuardBrain::SetBehaviour(BehaviourAnimationType type, bool isEvent) {
    SetInteractableTaken(false);
    // Comes before `BeginBehaviour`, since stopping clears `hasBehaviour`.
    if (hasBehaviour) StopBehaviourAnimation();
    BeginBehaviour(type);

    // The room is tested first, so inside it even an event takes a room spot. Elsewhere an event
    // picks no new spot, and anything else sends him to a yard spot of that type.
    if (_insideRoom) {
        myInteractableObject = prisonRoom->GetInteractableObject(type);
    } else if (isEvent) {
        isMoving = false;
        hasEventAnim = true;
    } else {
        isMoving = true;
        SetInteractable(FindYardSpot(type));
    }
    StartBehaviourRoutine();
}

void GuardBrain::BeginBehaviour(BehaviourAnimationType type) {
    // Going from `Thinking` to `CheckInsideOfRoom` leaves `Thinking` in `lastBehaviour`.
    lastBehaviour = std::exchange(currentBehaviour, type);
    hasBehaviour = true;
}

void GuardBrain::StartBehaviourRoutine() {
    // A behaviour that ends inside this call may have started the next one, whose handle must not be lost.
    const auto routine = StartRoutine(BehaviourRoutine(BehaviourData(currentBehaviour), myInteractableObject));
    if (routine) behaviourRoutine = routine;
}

engine::Routine GuardBrain::BehaviourRoutine(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot) {
    // Undoes the doubled pace of an earlier check.
    agent->speed = defaultAgentSpeed;
    if (spot) co_await WalkOntoSpot(data, spot);

    for (const engine::ClipPtr& clip : data.animationChain) {
        // Comes after the walk, so the player is caught on arrival. The exchange lets it happen
        // with the first clip only.
        if (std::exchange(_caughtPlayer, false)) PrisonLevelController::Instance()->InvokePlayerCaught();
        // All go off first, so that nothing from an earlier clip or behaviour stays in his hands.
        characterAnimator->DisableAllAccessories();
        characterAnimator->UseAccessoryAction(data.accessoryType, true);
        characterAnimator->SetBehavioursAnimation(*clip, data.animationLayerId, data.accessoryType);
        co_await engine::Seconds(CharacterAnimator::GetClipLength(*clip, data.speed));
    }
    co_await LoopLastClip(data);

    if (spot && !data.isLooping) {
        LeaveSpot(data, *spot);
        spot->SetTaken(GetObject());
    }
    FinishBehaviour(data);
}

void GuardBrain::FinishBehaviour(const BehaviourAnimationData& data) {
    if (!isMoving) characterAnimator->ResetAnimationLayers(false);
    // Cleared before the event and the warp below, so that a behaviour started by either is not
    // marked as ended.
    hasBehaviour = hasEventAnim = false;
    PutAway(data.accessoryType);

    // Set by `CheckPrisonRoom`; the exchange announces the end once for each check.
    if (std::exchange(_almostCaughtPlayer, false)) {
        PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.Raise();
        PlayNightPose();
    }
    if (std::exchange(_caughtPlayer, false)) PrisonLevelController::Instance()->WarpGuardAway();
}

void GuardBrain::StopBehaviourAnimation() {
    StopRoutine(std::exchange(behaviourRoutine, {}));
    // Covers a `MoveIn` under way, whose callback belongs to the behaviour being stopped.
    tween::KillOf(GetTransform());
    ResetTask();
    myInteractableObject = nullptr;
    hasBehaviour = hasEventAnim = false;
    characterAnimator->ResetAnimationLayers(false);
}

void GuardBrain::ResetBehaviours() { StopBehaviourAnimation(); }

void GuardBrain::StopIfWalking(float delay) {
    if (!IsRoamer()) return;
    ResetTask();
    // Written after `ResetTask`, so the reset cannot touch the new delay.
    moveDelay = delay;
}

// Moves him by tween with the agent off and keeps his own height: from y 0, a target at (3, 0.5,
// 4) brings him to (3, 0, 4).
void GuardBrain::MoveIn(const engine::Transform& target, bool doLook, Action onComplete) {
    SetAgentState(false);
    engine::Transform& self = GetTransform();
    if (doLook) tween::Rotate(self, target.EulerAngles(), SnapDuration);
    tween::Move(self, VectorExtensions::WithY(target.Position(), self.Position().y), SnapDuration)
        .OnComplete(this, std::move(onComplete));
}

// The checks at the end of a night.

void GuardBrain::CheckPrisonRoom(const engine::Transform& warpPosition) {
    ResetBehaviours();
    // The behaviour and the warp come before the lookup below, which is given both the guard and
    // `currentBehaviour`. Marking it also keeps the frame loop from starting an idle one.
    BeginBehaviour(BehaviourAnimationType::CheckInsideOfRoom);
    WarpAgent(warpPosition);
    // Set before the start, as the routine may run to its end inside `HurryTo`.
    _almostCaughtPlayer = true;
    HurryTo(PrisonLevelController::Instance()->GetClosestInteractableObject(*this, currentBehaviour));
}

void GuardBrain::CheckPrisonRoomMine(const engine::Transform& warpPosition,
                                     engine::Ref<PrisonInteractableObject> interactable) {
    const auto level = PrisonLevelController::Instance();
    ResetBehaviours();
    // Here the given spot decides the behaviour; in the room check the behaviour decides the spot.
    BeginBehaviour(interactable->type);
    WarpAgent(warpPosition);
    prisonRoom = level->GetCurrentRoom();
    prisonRoom->door->SetDisable(false);
    _caughtPlayer = true;
    HurryTo(interactable);
    level->InvokeCaughtState();
}

void GuardBrain::CheckOutside() {
    const auto level = PrisonLevelController::Instance();
    ResetBehaviours();
    BeginBehaviour(BehaviourAnimationType::CheckInsideOfRoom);
    // Stopping does not touch this flag, so a room check cut short would leave it set, and this
    // check would then end as a near miss.
    _almostCaughtPlayer = false;

    const auto spot = level->guardOutsideCheckInteractable;
    // At 9 units away he is moved to the spawn point and starts there; at 5 he runs from where he
    // is.
    if (engine::Distance(GetTransform().Position(), spot->snapPoint->Position()) > kOutsideCheckRange) {
        WarpAgent(*level->guardEscapeSpawnPoint);
    }
    HurryTo(spot);
    level->InvokeCaughtState();
}

// Needs `BeginBehaviour` to have been called, because the routine plays `currentBehaviour`.
void GuardBrain::HurryTo(engine::Ref<PrisonInteractableObject> spot) {
    isMoving = false;
    myInteractableObject = spot;
    StartBehaviourRoutine();
    // After the start, which has put him back to his usual pace.
    agent->speed *= kHurry;
}

}  // namespace game
