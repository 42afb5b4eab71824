#include "minigames/daily_training/daily_quest_ui_handler.h"

#include "engine/engine.h"
#include "foundation/saving/date_save_data.h"
#include "foundation/timers/date_time_handler.h"
#include "minigames/daily_training/daily_quest_ui_container.h"
#include "shop/rewards/customized_reward.h"

namespace game {

void DailyQuestUIHandler::Init() {
    // Renewed at every initialisation, never doubled: a second subscription would claim a second reward.
    CustomizedReward::OnRewardEarn.Remove(this, &DailyQuestUIHandler::OnRewardEarn);
    CustomizedReward::OnRewardEarn.Add(this, &DailyQuestUIHandler::OnRewardEarn);
}

void DailyQuestUIHandler::OnDestroy() {
    CustomizedReward::OnRewardEarn.RemoveAll(this);
    SetReady(false);
}

void DailyQuestUIHandler::OnRewardEarn(engine::Ref<CustomizedReward>, const std::string&) {
    CustomizedReward::OnRewardEarn.Remove(this, &DailyQuestUIHandler::OnRewardEarn);
    OnRewardEarnOnce.Raise();
}

void DailyQuestUIHandler::StartProcess(const DateSaveData& saveData, int hours) {
    SetReady(false);
    const int index = saveData.completeCount;
    if (!dateTimeHandler || index < 0 || index >= std::ssize(containers) || !containers[index]) return;
    const engine::Ref<engine::Label> text = containers[index]->TimerText();
    if (!text) return;
    const engine::Ref<DailyQuestUIHandler> self = this;
    dateTimeHandler->StartProcess(saveData.lastCompleteDate, hours, 0, *text, [self] {
        if (self) self->OnCountdownFinished();
    });
}

void DailyQuestUIHandler::OnCountdownFinished() {
    SetReady(true);
    OnTimerFinished.Raise();
}

void DailyQuestUIHandler::LoadProcess(int completedCount) {
    for (int i = 0; i < std::ssize(containers); ++i) {
        if (!containers[i]) continue;
        const std::string_view state = i < completedCount   ? DailyQuestUIContainer::Completed
                                       : i > completedCount ? DailyQuestUIContainer::Locked
                                       : IsReady()          ? DailyQuestUIContainer::Ready
                                                            : DailyQuestUIContainer::Counting;
        containers[i]->SetCurrentState(state);
    }
}

void DailyQuestUIHandler::ClaimCompleteRewards() {
    // The cards that grant something for the finished chain carry their reward actions; until a panel has such
    // cards there is nothing to grant.
}
}  // namespace game
