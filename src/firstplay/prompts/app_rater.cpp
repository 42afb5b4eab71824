/*
 * Decides when to ask for a rating and carries the question through to the services' form. On
 * start it loads the saved flag and, if the question is still open, subscribes to a timer, a list
 * of action ids and a remote condition. Timer and actions both lead to TryShowAppRater, which
 * drops the listeners, saves the flag and then shows either the game's own panel or the native
 * form.
 */
#include "firstplay/prompts/app_rater.h"

#include "engine/storage/save_store.h"
#include "engine/ui/button.h"
#include "firstplay/prompts/prompt_texts.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "presentation/ui/toggleable_panel.h"
#include "services_sdk/modules/app_rating.h"

namespace game {

const AppRatingData& AppRater::Data() { return RemoteManager::Config().appRatingData; }

bool AppRater::CanShow() const {
    return !_isShowed && Data().Enabled() && OrbiskSDK::AppRating::Instance()->IsEnabled();
}

// The services start their rating module a few frames after they report ready, and the resident scene starts within
// those frames; so the module's switch is asked only when the prompt is due, by CanShow.
void AppRater::OnStart() {
    LoadData();
    // Returning here leaves the timer unstarted and nothing subscribed for the rest of this
    // object's life.
    if (_isShowed || !Data().Enabled()) return;
    const AppRatingData& data = Data();

    if (data.timerBased) {
        callTimer->onTimerFinished.Add(this, &AppRater::TryShowAppRater);
        callTimer->StartTimer(static_cast<float>(data.duration));
    }
    actionListener->InitIdList(data.callActions);
    actionListener->onAction.Add(this, &AppRater::OnAction);
    WritePromptTexts(data.texts, texts);

    // Subscribed before the condition's data is loaded, so that an update raised during the load
    // is heard too.
    activityListener->onStateUpdated.Add(this, &AppRater::OnActivityUpdated);
    activityListener->LoadRemoteData(data.activityData);
}

void AppRater::OnDestroy() {
    StopListening();
    WireButtons(false);
}

void AppRater::OnActivityUpdated(bool isActive) {
    // Time spent while the condition is off does not count towards the timer.
    if (callTimer) callTimer->SetIsPaused(!isActive);
}

void AppRater::OnAction(const std::string&) { TryShowAppRater(); }

void AppRater::TryShowAppRater() {
    // A trigger that comes while the condition is off is dropped, not queued. The listeners stay,
    // so a later action can still ask.
    if (!CanShow() || !activityListener->IsStateActive()) return;
    StopListening();
    // Saved before anything shows, so that the question never comes twice, whatever the answer.
    _isShowed = true;
    SaveData();
    ShowPanel();
}

void AppRater::StopListening() {
    if (actionListener) actionListener->onAction.Remove(this, &AppRater::OnAction);
    if (callTimer) callTimer->onTimerFinished.Remove(this, &AppRater::TryShowAppRater);
    if (activityListener) activityListener->onStateUpdated.Remove(this, &AppRater::OnActivityUpdated);
}

void AppRater::ShowPanel() {
    if (!Data().showPopup.android) return ShowNativePanel();
    WireButtons(true);
    panel->Show();
}

void AppRater::ShowNativePanel() { OrbiskSDK::AppRating::Instance()->ShowRatingPopup(); }

void AppRater::WireButtons(bool wire) {
    // Keeps each handler added at most once, and lets OnDestroy unwire again after OnFail has
    // already done so.
    if (wire == _buttonsWired) return;
    _buttonsWired = wire;
    if (successButton) {
        if (wire)
            successButton->onClick.Add(this, &AppRater::OnSuccess);
        else
            successButton->onClick.Remove(this, &AppRater::OnSuccess);
    }
    for (const auto& button : failButtons) {
        if (!button) continue;
        if (wire)
            button->onClick.Add(this, &AppRater::OnFail);
        else
            button->onClick.Remove(this, &AppRater::OnFail);
    }
}

void AppRater::OnSuccess() {
    ShowNativePanel();
    // Closes the panel just as a refusal does. There is no answer to record, since the flag was
    // saved before the panel showed.
    OnFail();
}

void AppRater::OnFail() {
    WireButtons(false);
    panel->Hide();
}

void AppRater::SaveData() { engine::SaveStore::Save(DataKey(), _isShowed, GameSettings::AppendFilePath(DataKey())); }

void AppRater::LoadData() {
    // The current value is the fallback, so without a save the question stays open.
    _isShowed = engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), _isShowed);
}

}  // namespace game
