/*
 * Publishes a level's collection point and walking-time factor through statics, hands out its
 * fighter paths, and leads the player to the point with the onboarding arrows. The show starts
 * from the guide button's click, or from the first ready state that finds it unsaved, and the
 * arrows come down when the ready state ends.
 */
#include "minigames/fighter_collection/fight_collection_reference_holder.h"

#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "minigames/fighter_collection/fight_tutorial_button.h"
#include "minigames/fighter_collection/fighter_collection_point_invoker.h"

namespace game {

void FightCollectionReferenceHolder::OnStart() {
    if (!FightCollectionManager::SystemAvailable) {
        engine::Destroy(GetObject());
        return;
    }
    // Set before the paths are handed out below, so that a listener of onLoaded already reads this
    // level's values.
    CollectionPoint = target;
    SpeedMultiplier = speedMultiplier;

    _subscribed = true;
    FightTutorialButton::OnFightButtonClicked.Add(this, &FightCollectionReferenceHolder::OnFightButtonClicked);
    FightCollectionHandler::OnReadyStateUpdated.Add(this, &FightCollectionReferenceHolder::OnReadyStateUpdated);
    for (const auto& path : collections) path->Invoke();
}

void FightCollectionReferenceHolder::OnDestroy() {
    if (!_subscribed) return;
    FightTutorialButton::OnFightButtonClicked.Remove(this, &FightCollectionReferenceHolder::OnFightButtonClicked);
    FightCollectionHandler::OnReadyStateUpdated.Remove(this, &FightCollectionReferenceHolder::OnReadyStateUpdated);
}

void FightCollectionReferenceHolder::StartShow() {
    if (!Onboarding::HasInstance()) return;
    Onboarding::Instance()->StartIdleOnboarding(idleShowGroup);
    _showing = true;
}

bool FightCollectionReferenceHolder::IsShowingHere() const {
    // The target is tested first because an arrow without a target would otherwise match an unset
    // one here.
    if (!Onboarding::HasInstance() || !target) return false;
    const OnboardingItems& items = *Onboarding::Instance()->items;
    return items.showArrow && items.showArrow->target == target;
}

void FightCollectionReferenceHolder::OnFightButtonClicked() {
    if (Onboarding::HasInstance() && Onboarding::Instance()->IsCameraShowing()) return;
    StartShow();
}

void FightCollectionReferenceHolder::OnReadyStateUpdated() {
    // The arrows go with the fighters, rather than point at an empty yard; but only while they still point here,
    // for the level that starts next has arrows of its own.
    if (!FightCollectionHandler::IsReady && _showing) {
        _showing = false;
        if (IsShowingHere()) Onboarding::Instance()->HideArrows();
    }
    if (!FightCollectionHandler::IsReady || OnBoardingSaveHelper::IsOnboardingSaved(OnboardingId)) return;
    // The id is the same for each level, so later ready states stop at the check above and only
    // the button starts the show again.
    OnBoardingSaveHelper::SaveOnboarding(OnboardingId);
    StartShow();
}

}  // namespace game
