/*
 * Waits for its listener to report true, raises both progress flags once, then unsubscribes until
 * the component is enabled again.
 */
#include "foundation/states/current_level_progress_controller.h"

#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"

namespace game {

void CurrentLevelProgressController::OnEnable() {
    stateListener->onStateUpdated.Add(this, &CurrentLevelProgressController::OnStateUpdated);
}

void CurrentLevelProgressController::OnDisable() { StopListening(); }

void CurrentLevelProgressController::OnStateUpdated(bool state) {
    // A false report keeps the subscription, so a later true still counts.
    if (!state) return;

    levelStateInvoker->SetActiveState(true);
    currentLevelStateInvoker->SetActiveState(true);
    StopListening();
}

void CurrentLevelProgressController::StopListening() {
    // The listener may already be gone when this is disabled.
    if (stateListener) stateListener->onStateUpdated.RemoveAll(this);
}

}  // namespace game
