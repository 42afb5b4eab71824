/*
 * Runs an inmate's ordinary life: he picks behaviours, acts them out on a spot, meets the player
 * or another inmate, and follows the player when his gang handler allows it. OnFrame starts a
 * behaviour when hasBehaviour is false, SetBehaviour chooses the spot and starts BehaviourRoutine,
 * and that routine clears the flag at its end so that a later frame can choose again.
 * StopBehaviourAnimation cuts this short and clears the same flag. Following sets hasBehaviour
 * too, which keeps OnFrame out while MoveToPlayerRoutine steers. Most subscriptions last from
 * OnEnable to OnDisable, but the mopping one lasts until destruction.
 */
#include "prison/npc/prisoner_brain.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "idle/characters/npc_interaction_state_handler.h"
#include "presentation/animation/animation_events_asset.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "presentation/animation/random_pool_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/fights/fight_effects.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_manager.h"
#include "prison/gang/prisoner_gang_state_handler.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/searchers.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "prison/stealing/steal_quest_data.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kBubbleSeconds = 0.35f;
constexpr float kPauseAfterEvent = 1;

}  // namespace

// Setting up.

void PrisonerBrain::GetGangMemberData(engine::Ref<AppearanceAttributeGroup> gr) {
    GetAppearance(gr);
    _gangMember = true;
}

void PrisonerBrain::InitProperties() {
    // Later calls return here, so the effects and the mopping subscription are not added twice.
    if (std::exchange(initialized, true)) return;
    GetDefaultAgentSpeed();

    const CharacterCustomization& look = GetAppearance();
    characterFightEffectListener->AddEffects(look.effects);
    SetTakeHitPoint(look.bodyPoint);
    characterAnimator->SetThinking(engine::Random::Value() > 0.5f ? 1 : -1);

    gangStateHandler->Init();
    if (const auto mop = gangStateHandler->moppingIndicatorController) {
        mop->onMoppingStateChanged.Add(this, &PrisonerBrain::OnMoppingStateChanged);
    }
}

void PrisonerBrain::OnEnable() {
    PrisonLevelBrain::OnEnable();
    // Drawn when none is set yet, so enabling him again keeps the same set. The search radius
    // below is read from it and needs it first.
    if (!animationEventsAsset) animationEventsAsset = eventBehaviours->GetRandomItem();
    playerSearcher->SetAreaRadius(EventData().distance);
    SubscribeAndCheck(GetObject());
    DayCycleManager::onDayChanged.Add(this, &PrisonerBrain::OnDayChanged);
    DayCycleManager::onDayGonnaChange.Add(this, &PrisonerBrain::OnDayGonnaChange);
    playerSearcher->OnPlayerStateChanged.Add(this, &PrisonerBrain::OnPlayerStateChanged);
    if (prisonerSearcher) prisonerSearcher->OnBrainStateChanged.Add(this, &PrisonerBrain::OnBrainStateChanged);
}

void PrisonerBrain::OnDisable() {
    PrisonLevelBrain::OnDisable();
    UnsubscribeEvents();
    DayCycleManager::onDayChanged.RemoveAll(this);
    DayCycleManager::onDayGonnaChange.RemoveAll(this);
    if (playerSearcher) playerSearcher->OnPlayerStateChanged.RemoveAll(this);
    if (prisonerSearcher) prisonerSearcher->OnBrainStateChanged.RemoveAll(this);
}

void PrisonerBrain::OnDestroy() {
    if (gangStateHandler && gangStateHandler->moppingIndicatorController) {
        // Matches the subscription in InitProperties. As that runs once, removing it in OnDisable
        // would leave him deaf to mopping after he is enabled again.
        gangStateHandler->moppingIndicatorController->onMoppingStateChanged.RemoveAll(this);
    }
}

void PrisonerBrain::OnStart() {
    PrisonLevelBrain::OnStart();
    StartRoutine(StartUpRoutine());
}

engine::Routine PrisonerBrain::StartUpRoutine() {
    co_await engine::EndOfFrame();
    const auto record = PersistManager::Instance();
    // He starts in his cell, since _insideRoom begins true. Before the intro is done, or at night
    // with no change to night pending, he stays there and may begin behaving. With both IsNight
    // and IsGonnaBeNight true, he goes through StartDayOutside instead.
    if (!record->IsIntroCutSceneDone() || (record->IsNight() && !record->IsGonnaBeNight())) {
        _canPlayBehaviour = true;
    } else {
        StartDayOutside(record->IsGonnaBeNight());
    }
}

// Behaviours.

void PrisonerBrain::OnFrame() {
    if (!_canPlayBehaviour || hasBehaviour) return;
    _insideRoom ? PlayRandomBehaviourAnimation() : SetBehaviour(EventData().eventIdleAnimation, false);
}

void PrisonerBrain::OnAfterFrame() { SetMagnitudeNavmesh(); }

void PrisonerBrain::PlayRandomBehaviourAnimation() {
    const BehaviourAnimationType type = KelvoStudio::ListExtensions::RandomElement(behaviourAnimationTypes);
    // A recent type is dropped without a replacement; hasBehaviour stays false, so the next frame
    // draws again.
    if (!IsRecent(type)) SetBehaviour(type, false);
}

// Following the player comes before both ordinary behaviours and events. Otherwise the running
// behaviour is stopped first, then a spot is chosen by where he is, and the new routine starts
// with that spot.
void PrisonerBrain::SetBehaviour(BehaviourAnimationType type, bool isEvent) {
    if (CanFollowPlayer()) {
        // Repeated requests while he follows do nothing, so a single following routine runs at a
        // time.
        if (!gangStateHandler->IsFollowingPlayer()) StartRoutine(MoveToPlayerRoutine());
        return;
    }
    SetInteractableTaken(false);
    if (hasBehaviour) StopBehaviourAnimation();

    if (_insideRoom) {
        // Any running behaviour has been stopped by now, so returning leaves him idle until
        // OnFrame draws another type.
        if (IsRecent(type)) return;
        SetInteractable(prisonRoom->GetInteractableObject(type));
    } else if (isEvent) {
        // An event is played on the spot; with isMoving false, BehaviourRoutine also resets the
        // animation layers at its end.
        isMoving = false;
        hasEventAnim = true;
    } else {
        isMoving = true;
        // The search may find nothing; BehaviourRoutine then skips the walk and he acts where he
        // stands.
        SetInteractable(FindYardSpot(type));
    }

    const BehaviourAnimationData& data = BehaviourData(type);
    hasBehaviour = true;
    // The old current type becomes the last one. With Idle1 last and Thinking current, starting
    // LeanToWall leaves Thinking last and LeanToWall current, so Idle1 may be drawn again.
    lastBehaviour = std::exchange(currentBehaviour, type);
    behaviourRoutine = StartRoutine(BehaviourRoutine(data, myInteractableObject));
}

// Waits for its turn, walks to the spot, plays the clips in order, loops the last if asked, then
// leaves and frees the spot. Both arguments are taken by value because the routine outlives the
// call that starts it.
engine::Routine PrisonerBrain::BehaviourRoutine(BehaviourAnimationData data,
                                                engine::Ref<PrisonInteractableObject> spot) {
    if (spot) {
        while (spot->IsMultipleActionBlocked(GetObject())) co_await engine::EndOfFrame();
        // SetTaken skips a user already on the list, so registering here cannot give him a second
        // place.
        spot->SetTaken(GetObject());
        co_await WalkOntoSpot(data, spot);
    }

    characterAnimator->PlaySound(data.clipId, data.soundDelay);
    if (data.doShowCanvas) ShowBubble();
    for (const engine::ClipPtr& clip : data.animationChain) {
        characterAnimator->SetBehavioursAnimation(*clip, data.animationLayerId, AccessoryType::None);
        // Waits out the clip at its playing speed; without this the next clip would replace it at
        // once.
        co_await engine::Seconds(CharacterAnimator::GetClipLength(*clip, data.speed));
    }
    co_await LoopLastClip(data);

    if (spot) LeaveSpot(data, *spot);
    if (data.doShowCanvas) HideBubble();
    if (!isMoving) characterAnimator->ResetAnimationLayers();
    // From here OnFrame may start the next behaviour, so this comes after the spot, bubble and
    // layers have been dealt with.
    hasBehaviour = hasEventAnim = false;
    SetInteractableTaken(false);
}

void PrisonerBrain::StopBehaviourAnimation() {
    // The handle is emptied as the routine is stopped, so a second stop does not act on the old
    // one. The routine's closing steps no longer run, which is why they are made up for below.
    StopRoutine(std::exchange(behaviourRoutine, {}));
    HideBubble();
    // A snap still moving him would otherwise carry on after the behaviour has ended.
    tween::KillOf(GetTransform());
    ResetTask();
    SetInteractable(nullptr);
    hasEventAnim = hasBehaviour = false;
    characterAnimator->ResetAnimationLayers();
}

void PrisonerBrain::StopIfWalking(float delay) {
    // Inmates who are not roamers keep their task, and the delay is ignored for them.
    if (!IsRoamer()) return;
    ResetTask();
    moveDelay = delay;
}

void PrisonerBrain::ShowBubble() {
    // A shrink still under way would otherwise go on to switch the bubble off after it has been
    // shown.
    tween::KillOf(*talkingBouble);
    talkingBouble->GetObject().SetActive(true);
    tween::Scale(*talkingBouble, 1, kBubbleSeconds).From(engine::kZero).Ease(engine::Ease::OutBack);
}

void PrisonerBrain::HideBubble() {
    tween::KillOf(*talkingBouble);
    // A hidden bubble has nothing to shrink; without this check it would be animated from full
    // size.
    if (!talkingBouble->GetObject().ActiveSelf()) return;
    tween::Scale(*talkingBouble, 0, kBubbleSeconds)
        .From(engine::kOne)
        .Ease(engine::Ease::InBack)
        .OnComplete(this, [this] { talkingBouble->GetObject().SetActive(false); });
}

// Meeting others.

bool PrisonerBrain::CanMeetPlayer(const PlayerBrain& player) const {
    // Gang matters come first: an open selection or indicator rules out a scene. After that both
    // sides must be free, and the event must call for the player.
    if (gangStateHandler->GangSelectLock() || gangStateHandler->IsGangIndicatorActive()) return false;
    if (hasEventAnim || player.HasEventAnim() || player.inFightCollection) return false;
    return EventData().needPlayer && NpcInteractionStateHandler::isInteractionEnabled &&
           !PersistManager::Instance()->IsGonnaBeNight();
}

void PrisonerBrain::OnPlayerStateChanged(bool state) {
    if (!state) return;
    PlayerBrain& player = *playerSearcher->playerBrain;
    if (!CanMeetPlayer(player)) return;

    const AnimationEventData& event = EventData();
    StopIfWalking(kPauseAfterEvent);
    // Set before the player receives the spot, so its type agrees with the behaviour started on
    // him below.
    playerInteractable->type = event.otherAnimationType;
    player.SetInteractable(playerInteractable);
    SetInteractable(nullptr);
    SetBehaviour(event.eventStarterAnimationType, true);
    player.SetBehaviour(event.otherAnimationType, true);
}

bool PrisonerBrain::InteractDisabled() const {
    return PrisonLevelBrain::InteractDisabled() || gangStateHandler->IsFollowingPlayer() ||
           gangStateHandler->GangSelectLock();
}

// The purse.

bool PrisonerBrain::IsStealCurrencyDataAvailable() const {
    // An inmate outside the gang can carry a purse; a gang member can do so while his worker is
    // still locked.
    return !_gangMember || GangManager::Instance()->IsWorkerLocked(appearanceAttributeGroup->id);
}

engine::Ref<IdHolder> PrisonerBrain::CarrierId(const StealQuestData& data) const {
    return currentBehaviour == BehaviourAnimationType::LeanToWall ? data.prisonerWall : data.prisonerDefault;
}

// In the player's gang.

bool PrisonerBrain::CanFollowPlayer() const { return gangStateHandler->CanFollowPlayer(); }
void PrisonerBrain::OnMoppingStateChanged(bool state) { characterAnimator->SetMopping(state); }

engine::Routine PrisonerBrain::MoveToPlayerRoutine() {
    animationEventsAsset = gangStateHandler->AnimationEventsObject();
    // Set before the first wait, since SetBehaviour reads it to decide whether to start this
    // routine.
    gangStateHandler->SetIsFollowingPlayer(true);
    StopBehaviourAnimation();
    // Must follow StopBehaviourAnimation, which clears the flag. While it is set, OnFrame starts
    // nothing that would compete with the following.
    hasBehaviour = true;
    SetAgentState(true);
    characterAnimator->ResetAnimationLayers();

    const engine::Ref<engine::Transform> player = LevelReferences::Instance()->playerTransform;
    // The condition is checked anew after each frame's wait, so he stops following within a frame
    // of losing permission.
    while (CanFollowPlayer()) {
        gangStateHandler->MoveToPlayer(*agent, *player);
        co_await engine::EndOfFrame();
    }

    agent->speed = defaultAgentSpeed;
    gangStateHandler->SetIsFollowingPlayer(false);
    hasBehaviour = false;
}

}  // namespace game
