/*
 * Runs two separate key tutorials. One waits for the zone event, hides the sign, starts the camera
 * show and brings the sign back when OnTargetShowed is called; a saved flag limits it to one run.
 * The other keeps no record and tries its show again on each counter press while the player holds
 * a key.
 */
#include "firstplay/tutorials/key_onboarding_handlers.h"

#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/currency/key_currency_button.h"
#include "prison/escape/gravelock_controller.h"
#include "shop/rewards/world/scale_display.h"

namespace game {

bool KeyShowOnboardingHandler::IsEnabled() { return !PersistManager::Instance()->IsKeyShowOnboardingDone(); }

void KeyShowOnboardingHandler::AddListeners() {
    GravelockController::OnZoneActive.Add(this, &KeyShowOnboardingHandler::OnTutorialFinished);
}

void KeyShowOnboardingHandler::RemoveListeners() {
    GravelockController::OnZoneActive.Remove(this, &KeyShowOnboardingHandler::OnTutorialFinished);
}

void KeyShowOnboardingHandler::OnTutorialFinished() {
    // The event is static and may be raised again, so the first one unsubscribes.
    RemoveListeners();
    // It pops up as the camera arrives.
    if (scaleDisplay) scaleDisplay->Hide(false, false);
    OnboardingCamController& shows = *Onboarding::Instance()->items->camController;
    shows.StartOnboarding(kShowId);
    shows.SetCurrentCameraProperty(cameraProperty);
    // Saved as the show starts, not when it ends, so a show cut short is not repeated in a later
    // session.
    PersistManager::Instance()->SetIsKeyShowOnboardingDone(true);
    OnboardingBaseHandler::OnTutorialFinished();
}

void KeyShowOnboardingHandler::OnTargetShowed() {
    if (scaleDisplay) scaleDisplay->Show();
}

void KeyButtonOnboardingHandler::OnEnable() {
    KeyCurrencyButton::OnKeyButtonClicked.Add(this, &KeyButtonOnboardingHandler::OnKeyButtonClicked);
}

void KeyButtonOnboardingHandler::OnDisable() {
    KeyCurrencyButton::OnKeyButtonClicked.Remove(this, &KeyButtonOnboardingHandler::OnKeyButtonClicked);
}

void KeyButtonOnboardingHandler::OnKeyButtonClicked() {
    if (IdleInventory::TotalKey() > 0) showGroup.TryStartOnboarding();
}

}  // namespace game
