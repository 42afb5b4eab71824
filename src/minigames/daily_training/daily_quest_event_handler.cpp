/*
 * Reports the training's progress and its reward offers as analytics events. OnStart subscribes to
 * static events of other classes, and OnDestroy drops the same subscriptions. Stage events such as
 * "start" go through SendEvent, which labels them with the current day, while the reward handlers
 * send directly under the offer's name with the reward's own id. Without an analytics manager
 * nothing is sent and nothing is kept for later.
 */
#include "minigames/daily_training/daily_quest_event_handler.h"

#include <fmt/format.h>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/map_change_zone_listener.h"
#include "shop/rewards/customized_reward.h"

namespace game {
namespace {

constexpr char kTraining[] = "daily_training";
constexpr char kOffer[] = "training_offer";

bool CanSend() { return AnalyticsManager::HasInstance(); }

}  // namespace

void DailyQuestEventHandler::OnStart() {
    DailyQuestInitializer::OnQuestItemsLoaded.Add(this, &DailyQuestEventHandler::OnQuestItemsLoaded);
    DailyQuestItem::OnStateChanged.Add(this, &DailyQuestEventHandler::OnStateChanged);
    MapChangeZoneListener::OnQuestSceneExitClick.Add(this, &DailyQuestEventHandler::OnQuestSceneExitClick);
    DailyQuestController::OnQuestClaimed.Add(this, &DailyQuestEventHandler::OnQuestClaimed);
    CustomizedRewardInitializer::OnActiveRewardsShow.Add(this, &DailyQuestEventHandler::OnActiveRewardsShow);
    CustomizedReward::OnRewardEarn.Add(this, &DailyQuestEventHandler::OnRewardEarn);
}

void DailyQuestEventHandler::OnDestroy() {
    DailyQuestInitializer::OnQuestItemsLoaded.RemoveAll(this);
    DailyQuestItem::OnStateChanged.RemoveAll(this);
    MapChangeZoneListener::OnQuestSceneExitClick.RemoveAll(this);
    DailyQuestController::OnQuestClaimed.RemoveAll(this);
    CustomizedRewardInitializer::OnActiveRewardsShow.RemoveAll(this);
    CustomizedReward::OnRewardEarn.RemoveAll(this);
}

// The label runs one ahead of the finished trainings: a completeCount of 0 gives "d1" and 4 gives
// "d5". Without a controller the count is taken as 0. It is read afresh at each send, so an event
// sent after the count has risen carries the next day.
std::string DailyQuestEventHandler::Day() {
    const int completed =
        DailyQuestController::HasInstance() ? DailyQuestController::Instance()->SaveData().completeCount : 0;
    return fmt::format("d{0}", completed + 1);
}

void DailyQuestEventHandler::SendEvent(std::string_view ending) const {
    if (CanSend()) AnalyticsManager::Instance()->SendEvent(EventId::Block(), Day(), kTraining, "time", ending, true);
}

void DailyQuestEventHandler::OnStateChanged(engine::Ref<DailyQuestItem> /*item*/, bool state) {
    // Leaving a station sends nothing. Each taking raises the event, so three stations taken once
    // each send three starts.
    if (state) SendEvent("start");
}

void DailyQuestEventHandler::OnActiveRewardsShow(const std::vector<engine::Ref<CustomizedReward>>& rewards) {
    if (!CanSend()) return;
    for (const engine::Ref<CustomizedReward>& reward : rewards) {
        // An empty entry is skipped without stopping the rest of the list.
        if (reward)
            AnalyticsManager::Instance()->SendEvent(EventId::Block(), reward->AnalyticsId(1), kOffer, "capsule", "show",
                                                    true);
    }
}

// The cost goes where the show event sends "capsule", and the id is asked for with 0 instead of 1.
void DailyQuestEventHandler::OnRewardEarn(engine::Ref<CustomizedReward> reward, const std::string& cost) {
    if (CanSend() && reward)
        AnalyticsManager::Instance()->SendEvent(EventId::Block(), reward->AnalyticsId(0), kOffer, cost, "complete",
                                                true);
}

}  // namespace game
