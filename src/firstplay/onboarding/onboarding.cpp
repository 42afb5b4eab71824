/*
 * Shows the player where to go, by moving the camera to targets and pointing arrows at them. The
 * calls either take a group, which sets all three arrows, or single targets with switches for two
 * of them; both hand the camera part to camController. The items must be initialized by
 * RegisterInstance before any of this. The end of the main onboarding is kept in the saved record
 * and announced from here.
 */
#include "firstplay/onboarding/onboarding.h"

#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/onboarding/onboarding_widgets.h"
#include "foundation/events/event_channel.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/utilities/executer.h"

namespace game {
namespace {

// An empty target hides the arrow, so a group also clears what an earlier group had left on show.
void Aim(OnboardingArrow& arrow, engine::Ref<engine::Transform> target) {
    if (!target) return arrow.SetActivity(false);
    arrow.StartOnboarding(target, engine::kUp, 1);
}

}  // namespace

// Hands the same level references to the items, before any of them is started. A LevelReferences
// component must already exist in the world, as the result of the search is used without a check.
void Onboarding::RegisterInstance() {
    Singleton::RegisterInstance();
    // Searched for, since the hub may not have been created yet.
    LevelReferences& levelReferences = *engine::FindComponent<LevelReferences>();
    const engine::Ref<OnboardingItem> all[] = {items->camController, items->playerArrow, items->showArrow,
                                               items->worldArrow,    items->description, items->areaController,
                                               items->hand};
    for (const auto& item : all) item->Init(levelReferences);
}

bool Onboarding::IsCameraShowing() const { return items->camController->IsShowing(); }

void Onboarding::StartIdleOnboarding(const IdleShowGroup& group) {
    items->camController->StartIdleOnboarding(group);
    Aim(*items->playerArrow, group.playerArrow);
    Aim(*items->showArrow, group.showArrow);
    Aim(*items->worldArrow, group.worldArrow);
}

void Onboarding::StartIdleOnboardingWithDelay(IdleShowGroup group, float delay) {
    // The group is moved into the call, so it lives through the delay whatever the caller does
    // with its own.
    Executer::RunAfter(*this, delay, [this, group = std::move(group)] { StartIdleOnboarding(group); });
}

void Onboarding::StartIdleOnboarding(engine::Ref<engine::Transform> target, float duration, bool usePlayerArrow,
                                     bool useShowArrow, float showArrowDistanceY, bool disableJoystick,
                                     Action onStepShowed, Action onShowComplete) {
    // One target is a list of one: the camera visits it, the arrows point at it, and the single
    // step action belongs to it.
    StartIdleOnboarding(std::vector{target}, duration, target, usePlayerArrow, useShowArrow, showArrowDistanceY,
                        disableJoystick, std::vector{std::move(onStepShowed)}, std::move(onShowComplete));
}

void Onboarding::StartIdleOnboarding(const std::vector<engine::Ref<engine::Transform>>& targets, float duration,
                                     engine::Ref<engine::Transform> arrowTarget, bool usePlayerArrow, bool useShowArrow,
                                     float showArrowDistanceY, bool disableJoystick,
                                     const std::vector<Action>& onStepShowed, Action onShowComplete) {
    items->camController->StartOnboarding(targets, duration, onStepShowed, std::move(onShowComplete), disableJoystick,
                                          OnboardingCamController::kCustomId);
    // The arrows are set right after the camera show is started and do not wait for it to end.
    // They take their own target, which need not be among those that the camera visits.
    SetArrows(arrowTarget, usePlayerArrow, useShowArrow, showArrowDistanceY);
}

// An arrow whose switch is false is left as it is and not hidden, unlike with a group. One still
// on show from before stays until HideArrows or another call changes it. The distance applies to
// showArrow alone; playerArrow uses 1.
void Onboarding::SetArrows(engine::Ref<engine::Transform> target, bool usePlayerArrow, bool useShowArrow,
                           float showArrowDistanceY) {
    if (usePlayerArrow) items->playerArrow->StartOnboarding(target, engine::kUp, 1);
    if (useShowArrow) items->showArrow->StartOnboarding(target, engine::kUp, showArrowDistanceY);
}

void Onboarding::HideArrows() {
    items->showArrow->SetActivity(false);
    items->playerArrow->SetActivity(false);
    items->worldArrow->SetActivity(false);
}

void Onboarding::FinishMainOnboarding() {
    // Makes repeated calls harmless: the events are raised only on the call that changes the
    // record.
    if (PersistManager::Instance()->IsOnboardingDone()) return;
    // Set before the events, so listeners that ask the record already find the onboarding done.
    PersistManager::Instance()->SetIsOnboardingDone(true);
    onboardingFinished.Raise();
    // The event channel is optional, and code that listens to onboardingFinished does not depend
    // on it.
    if (onboardingFinishedVoid) onboardingFinishedVoid->Raise();
}

void Onboarding::FinishMainOnboardingEditor() {
    // This returns early if the onboarding was done before, but the camera and arrows below are
    // finished in either case.
    FinishMainOnboarding();
    items->camController->Finish();
    items->playerArrow->Finish();
    items->showArrow->Finish();
}

}  // namespace game
