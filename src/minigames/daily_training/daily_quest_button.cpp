/*
 * Keeps the training button's dot in step with the ready flag, reports the button to analytics and
 * supplies three buttons with their remote conditions. While enabled, the button listens for the
 * controller's reload of the day cards and copies DailyQuestUIHandler's flag to its dot. A press
 * is reported first and then passed on through OnDailyQuestClick. The loaders keep no state and
 * read the remote config on each call.
 */
#include "minigames/daily_training/daily_quest_button.h"

#include "engine/world/scene_object.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/remote_game_state_listener.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"

namespace game {
namespace {

constexpr char kButton[] = "training_button";
constexpr char kTraining[] = "training";
constexpr char kOther[] = "other";

}  // namespace

void DailyQuestButton::OnEnable() {
    refs->gameStateListenerRemote->ForceLoadActivity();
    // The event tells only of later reloads, so the dot is set by hand here to catch up with a
    // change made while the button was disabled.
    LoadNotificationActivity();
    BaseButton::OnEnable();
    DailyQuestController::OnQuestActivitiesUpdated.Add(this, &DailyQuestButton::LoadNotificationActivity);
}

void DailyQuestButton::OnDisable() {
    DailyQuestController::OnQuestActivitiesUpdated.Remove(this, &DailyQuestButton::LoadNotificationActivity);
    BaseButton::OnDisable();
}

void DailyQuestButton::Subscribe() {
    // Enabled() also fails for a chain that is too short: with 6 trainings listed instead of 7 the
    // button removes itself.
    if (!DailyQuestController::Data().Enabled()) DestroyThis();
}

void DailyQuestButton::LoadNotificationActivity() {
    if (notifyObject) notifyObject->SetActive(DailyQuestUIHandler::IsReady());
}

void DailyQuestButton::OnInitialized() {
    // `exchange` returns the old value: the first call gets false and sends, later ones get true
    // and stop. The flag belongs to this component, so a newly created button sends its own event.
    if (std::exchange(_showSent, true)) return;
    SendEvent("show");
}

void DailyQuestButton::OnClick() {
    SendEvent("complete");
    // The two managers are checked separately, so a missing one holds back neither the other's
    // event nor the click itself.
    if (UniqueEventManager::HasInstance()) {
        UniqueEventManager::Instance()->TrySendUniqueEvent("daily_quest_button_click", EventId::Block(), kButton,
                                                           kTraining, kOther, "click", true);
    }
    OnDailyQuestClick.Raise();
}

void DailyQuestButton::SendEvent(std::string_view ending) const {
    if (!AnalyticsManager::HasInstance()) return;
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), kButton, kTraining, kOther, ending, true);
}

std::optional<RemoteStateData> DailyQuestButtonDataLoader::ActivityData() const {
    return DailyQuestController::Data().activityData;
}

bool DailyQuestButtonDataLoader::IsEnabled() const { return DailyQuestController::Data().Enabled(); }

std::optional<RemoteStateData> DailyRewardButtonDataLoader::ActivityData() const {
    return RemoteManager::Config().dailyRewardData.activityData;
}

bool DailyRewardButtonDataLoader::IsEnabled() const { return RemoteManager::Config().dailyRewardData.Enabled(); }

std::optional<RemoteStateData> NativeShareButtonDataLoader::ActivityData() const {
    return RemoteManager::Config().nativeShareData.activityData;
}

bool NativeShareButtonDataLoader::IsEnabled() const { return RemoteManager::Config().nativeShareData.Enabled(); }

}  // namespace game
