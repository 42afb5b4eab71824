/*
 * Runs the panel of day cards from two inputs, the number of completed trainings and a static
 * ready flag. StartProcess clears the flag and hands the current card's label to the countdown,
 * whose end sets it again. LoadProcess turns count and flag into each card's look, so the flag
 * must be settled before it runs. Claiming clicks and the first earned reward leave as static
 * events for others to act on.
 */
#include "minigames/daily_training/daily_quest_ui_handler.h"

#include "engine/engine.h"
#include "foundation/saving/date_save_data.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/timers/date_time_handler.h"
#include "minigames/daily_training/button_reward_action.h"
#include "minigames/daily_training/daily_quest_button.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_ui_container.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/rewards/customized_reward.h"

namespace game {

void DailyQuestUIHandler::Init() {
    // Renewed at every initialisation, never doubled: a second subscription would claim a second reward, and a
    // second click listener would claim twice.
    Unsubscribe();
    DailyQuestButton::OnDailyQuestClick.Add(this, &DailyQuestUIHandler::OnDailyQuestClick);
    SceneLoader::OnSceneWillChange.Add(this, &DailyQuestUIHandler::OnSceneWillChange);
    const std::vector<DailyQuestData>& collection = DailyQuestController::Data().collection;
    // Cards and trainings are matched by index. A card past the end of the collection gets no data
    // here but is still subscribed.
    for (int i = 0; i < std::ssize(containers); ++i) {
        if (!containers[i]) continue;
        if (i < std::ssize(collection)) containers[i]->SetData(collection[i].quests, i);
        containers[i]->onClicked.Add(this, &DailyQuestUIHandler::OnClick);
    }
    CustomizedReward::OnRewardEarn.Add(this, &DailyQuestUIHandler::OnRewardEarn);
}

void DailyQuestUIHandler::Unsubscribe() {
    DailyQuestButton::OnDailyQuestClick.RemoveAll(this);
    SceneLoader::OnSceneWillChange.RemoveAll(this);
    CustomizedReward::OnRewardEarn.RemoveAll(this);
    for (const engine::Ref<DailyQuestUIContainer>& card : containers) {
        if (card) card->onClicked.RemoveAll(this);
    }
}

void DailyQuestUIHandler::OnDestroy() {
    Unsubscribe();
    // The flag is static and would outlive this panel, leaving a training marked ready.
    SetReady(false);
}

void DailyQuestUIHandler::OnDailyQuestClick() {
    if (panel) panel->SetActivity(true);
}

void DailyQuestUIHandler::OnSceneWillChange(SceneType) {
    if (panel) panel->SetActivity(false, false);
}

void DailyQuestUIHandler::OnClick(bool claims) {
    if (claims) OnRewardClaim.Raise();
}

void DailyQuestUIHandler::OnRewardEarn(engine::Ref<CustomizedReward>, const std::string&) {
    // Unsubscribed before the raise, so that a reward earned while the listeners run does not
    // raise the event again.
    CustomizedReward::OnRewardEarn.Remove(this, &DailyQuestUIHandler::OnRewardEarn);
    OnRewardEarnOnce.Raise();
}

void DailyQuestUIHandler::StartProcess(const DateSaveData& saveData, int hours) {
    SetReady(false);
    // The count of completed trainings is also the index of the current card. Once it reaches the
    // number of cards, no countdown starts and the flag stays false.
    const int index = saveData.completeCount;
    if (!dateTimeHandler || index < 0 || index >= std::ssize(containers) || !containers[index]) return;
    const engine::Ref<engine::Label> text = containers[index]->TimerText();
    if (!text) return;
    // The countdown can end after this panel is gone, so the callback tests its reference before
    // use.
    const engine::Ref<DailyQuestUIHandler> self = this;
    dateTimeHandler->StartProcess(saveData.lastCompleteDate, hours, 0, *text, [self] {
        if (self) self->OnCountdownFinished();
    });
}

void DailyQuestUIHandler::OnCountdownFinished() {
    // Set before the event, so that a listener that reloads the cards finds the current one ready
    // and not still counting.
    SetReady(true);
    OnTimerFinished.Raise();
}

void DailyQuestUIHandler::LoadProcess(int completedCount) {
    for (int i = 0; i < std::ssize(containers); ++i) {
        if (!containers[i]) continue;
        // With 2 completed, cards 0 and 1 show as completed, card 2 as ready or counting by the
        // flag, and card 3 onwards as locked.
        const std::string_view state = i < completedCount   ? DailyQuestUIContainer::Completed
                                       : i > completedCount ? DailyQuestUIContainer::Locked
                                       : IsReady()          ? DailyQuestUIContainer::Ready
                                                            : DailyQuestUIContainer::Counting;
        containers[i]->SetCurrentState(state);
    }
}

void DailyQuestUIHandler::ClaimCompleteRewards() {
    for (const engine::Ref<DailyQuestUIContainer>& card : completeClaims) {
        if (card && card->RewardAction()) card->RewardAction()->EarnReward();
    }
}

}  // namespace game
