/*
 * Supplies what the prison characters share: paired scenes, the purse for the steal quest, and the
 * walk onto and off a spot. When a partner comes near by day, OnBrainStateChanged checks that both
 * sides are free, then gives the partner a spot and starts the matching behaviours on both. A
 * chosen steal quest starts a delayed routine that sets the state of the purse. WalkOntoSpot,
 * LoopLastClip and LeaveSpot are the pieces that a subclass strings together in its behaviour
 * routine.
 */
#include "prison/npc/prison_level_brain.h"

#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "foundation/saving/persist_manager.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/animation_events_asset.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/npc/behaviour_loop.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/searchers.h"
#include "prison/stealing/currency_carrier.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"

namespace game {
namespace {

constexpr float kPauseAfterEvent = 1;
constexpr float kPurseDelay = 1.25f;

}  // namespace

void PrisonLevelBrain::OnEnable() { QuestController::onQuestSelected.Add(this, &PrisonLevelBrain::OnQuestSelected); }

void PrisonLevelBrain::OnDisable() {
    QuestController::onQuestSelected.Remove(this, &PrisonLevelBrain::OnQuestSelected);
}

// Paired events.

const AnimationEventData& PrisonLevelBrain::EventData() const { return animationEventsAsset->animationEventData; }
bool PrisonLevelBrain::InteractDisabled() const { return !EventData().canInterupted; }

void PrisonLevelBrain::OnBrainStateChanged(bool state) {
    const auto record = PersistManager::Instance();
    if (!state || record->IsNight() || record->IsGonnaBeNight()) return;

    PrisonLevelBrain& partner = *prisonerSearcher->prisonLevelBrain;
    const AnimationEventData& event = EventData();
    // Both sides must be free, because SetBehaviour on either would cut short a scene already
    // playing. The event comes from this character's set; the partner's own set is not consulted.
    if (hasEventAnim || partner.hasEventAnim || !event.needPlayer) return;

    StopIfWalking(kPauseAfterEvent);
    partner.StopIfWalking(0);
    // The type is written before the spot is handed over, so the partner receives it already
    // matching the behaviour started below.
    prisonerInteractable->type = event.otherAnimationType;
    partner.SetInteractable(prisonerInteractable);
    // The starter acts where it stands, so it lets go of its own spot.
    SetInteractable(nullptr);
    SetBehaviour(event.eventStarterAnimationType, true);
    partner.SetBehaviour(event.otherAnimationType, true);
}

// The steal quest.

void PrisonLevelBrain::HandleStealQuest(const QuestData& quest) {
    if (quest.questType == QuestType::StealCurrency) StartRoutine(GetQuestRoutine());
}

engine::Routine PrisonLevelBrain::GetQuestRoutine() {
    co_await engine::Seconds(kPurseDelay);
    // Asked after the delay, so the answer reflects the state at that moment and not when the
    // quest was chosen.
    if (!IsStealCurrencyDataAvailable()) {
        questCurrencyCarrier->SetState(false, std::nullopt);
        co_return;
    }
    const StealQuestData& purses = *QuestController::Instance()->questDataAsset().stealQuestData;
    questCurrencyCarrier->SetState(true, purses.GetData(CarrierId(purses)));
}

engine::Ref<IdHolder> PrisonLevelBrain::CarrierId(const StealQuestData& data) const { return data.prisonerDefault; }

// Spots.

const BehaviourAnimationData& PrisonLevelBrain::BehaviourData(BehaviourAnimationType type) const {
    return characterAnimator->behaviourAnimationsAsset->GetAnimationData(type);
}

bool PrisonLevelBrain::IsRoamer() const { return EventData().eventIdleAnimation == BehaviourAnimationType::Thinking; }

engine::Ref<PrisonInteractableObject> PrisonLevelBrain::FindYardSpot(BehaviourAnimationType type) const {
    const auto level = PrisonLevelController::Instance();
    if (IsRoamer()) return level->GetRandomInteractableObject(*this, BehaviourAnimationType::Thinking);
    return level->GetClosestInteractableObject(*this, type);
}

void PrisonLevelBrain::SnapAction(bool doJump, bool doLook, const engine::Transform& snapPosition, bool snapIn,
                                  Action onComplete) {
    if (doJump) {
        snapIn ? JumpIn(snapPosition, std::move(onComplete)) : JumpOut(snapPosition, std::move(onComplete));
    } else if (snapIn) {
        MoveIn(snapPosition, doLook, std::move(onComplete));
    } else {
        MoveOut(snapPosition, doLook, std::move(onComplete));
    }
}

engine::Routine PrisonLevelBrain::WalkOntoSpot(BehaviourAnimationData data,
                                               engine::Ref<PrisonInteractableObject> spot) {
    // The two flags are copied into the callback, so it does not depend on this routine's own
    // data. A spot without a snapPoint ends the action at the navmeshPoint.
    MoveTo(spot->navmeshPoint->Position(), moveDelay, [this, spot, doJump = data.doJump, doLook = data.doLook] {
        if (spot->snapPoint) SnapAction(doJump, doLook, *spot->snapPoint, true);
    });
    // Read after MoveTo, and kept in a local so that the wait stays on this walk even if the
    // member is given another routine.
    const engine::RoutineHandle walk = moveRoutine;
    co_await walk;
    // The delay counts for one walk; the next starts at once unless StopIfWalking sets it again.
    moveDelay = 0;
}

void PrisonLevelBrain::LeaveSpot(const BehaviourAnimationData& data, const PrisonInteractableObject& spot) {
    SnapAction(data.doJump, data.doLook, *spot.navmeshPoint, false);
}

engine::Routine PrisonLevelBrain::LoopLastClip(BehaviourAnimationData data) {
    characterAnimator->isLooping = data.isLooping;
    // The namespace is needed because this method's name hides the free function.
    co_await game::LoopLastClip(characterAnimator, data);
}

}  // namespace game
