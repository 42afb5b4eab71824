/*
 * Turns the saved tutorial record into active game states, and only ever raises them. The single
 * flags are set once the record reports that it is initialized. The flag for all tutorials is also
 * checked on enable, on a listener update and on a level data reset, and either the record or the
 * listener is enough to raise it.
 */
#include "firstplay/tutorials/persist_state_checker.h"

#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"

namespace game {

void PersistStateChecker::OnEnable() {
    onboardingListener->onStateUpdated.Add(this, &PersistStateChecker::CheckAllOnboardingState);
    PersistManager::OnLevelDataReset.Add(this, &PersistStateChecker::CheckAllOnboardingState);
    // Runs after the subscriptions, because InvokeAndUnsub takes the listener's one away again if
    // everything is already done.
    CheckAllOnboardingState();
}

void PersistStateChecker::OnStart() {
    PersistManager::OnInitialized.Add(this, &PersistStateChecker::OnPersistManagerInitialized);
}

void PersistStateChecker::OnDisable() {
    onboardingListener->onStateUpdated.Remove(this, &PersistStateChecker::CheckAllOnboardingState);
    PersistManager::OnLevelDataReset.Remove(this, &PersistStateChecker::CheckAllOnboardingState);
}

void PersistStateChecker::OnPersistManagerInitialized() {
    PersistManager::OnInitialized.Remove(this, &PersistStateChecker::OnPersistManagerInitialized);
    CheckOnboardingStates();
    CheckAllOnboardingState();
}

void PersistStateChecker::CheckOnboardingStates() {
    const PersistManager& record = *PersistManager::Instance();
    if (record.IsDigOnBoardingDone()) onboardingDigInvoker->SetActiveState(true);
    if (record.IsLaundryOnBoardingDone()) onboardingLaundryInvoker->SetActiveState(true);
    if (record.IsFoodOnBoardingDone()) onboardingFoodInvoker->SetActiveState(true);
}

void PersistStateChecker::CheckAllOnboardingState() {
    if (PersistManager::Instance()->IsAllOnBoardingsDone() || onboardingListener->IsStateActive()) InvokeAndUnsub();
}

void PersistStateChecker::InvokeAndUnsub() {
    onboardingAllInvoker->SetActiveState(true);
    // With the flag up, further listener updates have nothing left to change.
    onboardingListener->onStateUpdated.Remove(this, &PersistStateChecker::CheckAllOnboardingState);
}

}  // namespace game
