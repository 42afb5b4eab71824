/*
 * Runs a remote hint from start to finish. OnStart destroys the object unless the record is
 * enabled and the id unsaved; otherwise the base waits for the activity state while the subclass
 * waits for its own event. The state only lights the hint, whereas the subclass's event completes
 * it, and either may come first.
 */
#include "firstplay/tutorials/remote_onboarding_item.h"

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "firstplay/tutorials/remote_onboarding_data.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/remote_game_state_listener.h"
#include "presentation/effects/activity_effect.h"

namespace game {

void RemoteOnboardingItem::OnStart() {
    const RemoteOnboardingData* data = RemoteManager::Config().remoteOnboardingCollection.TryGetOnboardingData(id);
    if (!data || OnBoardingSaveHelper::IsOnboardingSaved(id)) return engine::Destroy(GetObject());
    LoadOnboarding(*data);
}

void RemoteOnboardingItem::LoadOnboarding(const RemoteOnboardingData& data) {
    // Subscribed before the data is loaded, so a state reported during loading is not missed;
    // StartOnboarding would then run before LoadListener.
    activityListener->onStateUpdated.Add(this, &RemoteOnboardingItem::OnStateUpdated);
    activityListener->LoadRemoteData(data.remoteStateData);
    LoadListener();
}

void RemoteOnboardingItem::OnStateUpdated(bool state) {
    if (!state) return;
    StopListening();
    StartOnboarding();
}

void RemoteOnboardingItem::CompleteOnboarding() {
    OnOnboardingComplete();
    // Still subscribed if the button was pressed before the condition held, so listening has to
    // stop here too.
    StopListening();
    OnBoardingSaveHelper::SaveOnboarding(id);
    engine::Destroy(GetObject());
}

void RemoteOnboardingItem::StopListening() {
    if (activityListener) activityListener->onStateUpdated.Remove(this, &RemoteOnboardingItem::OnStateUpdated);
}

void ButtonClickOnboardingListener::LoadListener() {
    button->onClick.Add(this, &ButtonClickOnboardingListener::OnButtonClick);
}

void ButtonClickOnboardingListener::StartOnboarding() {
    _isHighlighted = true;
    activityEffect->PlayEffect();
}

void ButtonClickOnboardingListener::OnOnboardingComplete() {
    _isHighlighted = false;
    activityEffect->ResetEffect();
    button->onClick.Remove(this, &ButtonClickOnboardingListener::OnButtonClick);
}

// The button outlives the hint.
void ButtonClickOnboardingListener::OnDestroy() {
    // Without this, a later press would call into a destroyed hint.
    if (button) button->onClick.RemoveAll(this);
}

}  // namespace game
