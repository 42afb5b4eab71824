/*
 * Runs the reward panel from loading to closing. OnStart loads the current training's rewards, the
 * end of the player's celebration opens the panel, and a taken reward unlocks the exit buttons.
 * Both ways out, the exit click and the delayed HideRoutine, end in HidePanelAndLoadLevel, which
 * tells listeners through OnPanelHide.
 */
#include "shop/rewards/quest_reward_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/player/player_celebrate_handler.h"

namespace game {

void QuestRewardController::OnStart() {
    // Exits come with a taken choice: closing before would leave nothing to claim the training's work.
    rewardEarnToggle.SetEnabledNullCheck(false);
    // The yard may load with no training ready: the chain finished, or the last one just claimed.
    if (DailyQuestController::HasInstance() && DailyQuestController::Instance()->IsQuestReady()) {
        LoadData(DailyQuestController::Instance()->CurrentQuest(), DailyQuestController::Data().defaultRewards);
    }
    PlayerCelebrateHandler::OnCelebrationStateChanged.Add(this, &QuestRewardController::OnCelebrationStateChanged);
    for (const engine::Ref<engine::Button>& button : exitButtons) {
        button->onClick.Add(this, &QuestRewardController::OnExitClick);
    }
    CustomizedReward::OnRewardEarn.Add(this, &QuestRewardController::OnRewardEarn);
}

void QuestRewardController::OnDestroy() {
    PlayerCelebrateHandler::OnCelebrationStateChanged.RemoveAll(this);
    for (const engine::Ref<engine::Button>& button : exitButtons) {
        if (button) button->onClick.RemoveAll(this);
    }
    CustomizedReward::OnRewardEarn.RemoveAll(this);
}

void QuestRewardController::LoadData(const DailyQuestData& training, const std::vector<CurrencyPair>& defaultPairs) {
    rewardInitializer.LoadRewards(training.rewards, defaultPairs);
    // The loaded costs are replaced as a second step: the currency comes from baseValueContainer,
    // the amount from the training.
    rewardInitializer.ReplaceCostWith(BaseTypeAmountPair(baseValueContainer.type, training.capsuleCost));
}

void QuestRewardController::OnCelebrationStateChanged(bool state) {
    // Only the end of a celebration opens the panel, and with no active rewards, as when no
    // training was ready at the start, it stays shut.
    if (state || rewardInitializer.ActiveRewards().empty()) return;
    rewardPanel->SetActivity(true);
    hideToggle.SetEnabledNullCheck(false);
    rewardInitializer.InvokeShow();
}

void QuestRewardController::OnRewardEarn(engine::Ref<CustomizedReward> reward, const std::string& cost) {
    const auto& active = rewardInitializer.ActiveRewards();
    // OnRewardEarn is static and also reports rewards that belong to other places; only this
    // panel's own choices count.
    if (std::ranges::find(active, reward) == active.end()) return;
    _isRewardEarned = true;
    rewardEarnToggle.SetEnabledNullCheck(true);
    // Other costs leave the panel open until an exit button is clicked.
    if (cost == CustomizedReward::RewardCost) StartRoutine(HideRoutine());
}

void QuestRewardController::OnExitClick() {
    if (_isRewardEarned) HidePanelAndLoadLevel();
}

engine::Routine QuestRewardController::HideRoutine() {
    hideToggle.SetEnabledNullCheck(true);
    co_await _hideWait;
    HidePanelAndLoadLevel();
}

void QuestRewardController::HidePanelAndLoadLevel() {
    // HideRoutine has already set this before its wait, but an exit click comes here directly.
    hideToggle.SetEnabledNullCheck(true);
    rewardPanel->SetActivity(false);
    OnPanelHide.Raise();
}

}  // namespace game
