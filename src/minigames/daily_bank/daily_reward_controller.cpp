/*
 * Keeps the count of claimed days in the player record and derives from it whether a reward waits.
 * The panel raises its events here: a claim raises the saved count, landed money starts the
 * total's animation, and finished visuals lead to Refresh. Refresh is also run at the start, on a
 * day change and after a reset, and hands the panel its readiness and the count.
 */
#include "minigames/daily_bank/daily_reward_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "minigames/daily_bank/daily_reward_data.h"
#include "minigames/daily_bank/daily_reward_ui_handler.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/day_cycle/day_helper.h"

namespace game {

int DailyRewardController::ClaimCount() { return PersistManager::Instance()->DailyRewardClaimCount(); }

int DailyRewardController::DayCount() { return DayHelper::TotalDayCount(); }

const DailyRewardData& DailyRewardController::Data() { return RemoteManager::Config().dailyRewardData; }

std::vector<int> DailyRewardController::Rewards(const DailyRewardData& data) {
    std::vector<int> rewards = data.rewards;
    if (rewards.empty()) return rewards;

    // Growth goes on from the last listed day, each day from the rounded one before: a list ending
    // in 100 with factor 1.15 and two further days adds 115, then 132 (from 132.25).
    int reward = rewards.back();
    // A clamp lets NaN through, and turning NaN into an int is undefined, so such a factor counts
    // as 0.
    const float factor = std::isnan(data.multiplier) ? 0.0f : data.multiplier;
    const auto cap = static_cast<float>(MaxRewardValue);
    for (int i = 0; i < data.incrementalRewardCount; ++i) {
        // Listed rewards are not capped themselves: after a listed 2,000,000 the first further day
        // pays 1,000,000.
        if (reward > MaxRewardValue) {
            reward = MaxRewardValue;
        } else {
            // Multiplied at the factor's own precision, so that 100 at 1.15 makes 115 as it reads, not 114 from the
            // factor's stored 1.1499999. A reward here is at most the cap, which a float holds exactly; a huge factor
            // goes to infinity, which the clamp takes back to the cap.
            reward = static_cast<int>(std::clamp(std::trunc(static_cast<float>(reward) * factor), 0.0f, cap));
        }
        rewards.push_back(reward);
    }
    return rewards;
}

void DailyRewardController::OnStart() {
    if (!Data().Enabled()) return;

    DayCycleManager::onDayChanged.Add(this, &DailyRewardController::OnDayChanged);
    _rewardCount = static_cast<int>(Rewards(Data()).size());
    if (dailyRewardUIHandler) {
        // The cards have to exist before the Refresh below gives them their looks.
        dailyRewardUIHandler->Init();
        dailyRewardUIHandler->onVisualsComplete.Add(this, &DailyRewardController::Refresh);
        dailyRewardUIHandler->onClaimClicked.Add(this, &DailyRewardController::Claim);
        dailyRewardUIHandler->onCurrencyProcess.Add(this, &DailyRewardController::OnCurrencyProcess);
    }
    Refresh();
    if (resetButton) resetButton->onClick.Add(this, &DailyRewardController::ResetClaims);
}

void DailyRewardController::OnDestroy() {
    DayCycleManager::onDayChanged.RemoveAll(this);
    if (dailyRewardUIHandler) {
        dailyRewardUIHandler->onVisualsComplete.RemoveAll(this);
        dailyRewardUIHandler->onClaimClicked.RemoveAll(this);
        dailyRewardUIHandler->onCurrencyProcess.RemoveAll(this);
    }
}

void DailyRewardController::Refresh() {
    const int claimed = ClaimCount();
    // Readiness goes first, because LoadProcess reads it. With 3 of 10 rewards claimed, day count
    // 3 gives not ready and 4 gives ready.
    DailyRewardUIHandler::SetReady(IsReadyFor(claimed, _rewardCount, DayCount()));
    if (dailyRewardUIHandler) dailyRewardUIHandler->LoadProcess(claimed);
}

void DailyRewardController::Claim() {
    // Saved before the event is raised, since listeners read the count as the day just claimed.
    // The panel is not refreshed here but when its visuals are complete.
    PersistManager::Instance()->SetDailyRewardClaimCount(ClaimCount() + 1);
    OnClaimed.Raise();
}

void DailyRewardController::OnCurrencyProcess() {
    // The count already includes the claim whose money has just landed.
    if (dailyRewardUIHandler) dailyRewardUIHandler->SetValueTextAnimated(ClaimCount());
}

void DailyRewardController::ResetClaims() {
    PersistManager::Instance()->SetDailyRewardClaimCount(0);
    Refresh();
}

}  // namespace game
