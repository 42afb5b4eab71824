#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace engine {
class Button;
}

namespace game {

class DailyRewardUIHandler;
struct DailyRewardData;

/// The daily money bank's rules: one reward a game day, counted in the player record. A claim credits nothing: the
/// bank's total is the sum of the claimed rewards, and only the panel shows it.
class DailyRewardController : public KelvoStudio::Singleton<DailyRewardController> {
public:
    /// The highest reward of a further day.
    static constexpr int MaxRewardValue = 1'000'000;

    /// A claim was counted and saved.
    inline static engine::Event<> OnClaimed;

    // Authored.
    engine::Ref<DailyRewardUIHandler> dailyRewardUIHandler;
    /// Developer button; may be missing.
    engine::Ref<engine::Button> resetButton;

    static int ClaimCount();
    /// Game days played, in both prisons.
    static int DayCount();
    static const DailyRewardData& Data();

    /// The money of every claimable day: the remote list, then the further days that grow by the factor.
    static std::vector<int> Rewards(const DailyRewardData& data);
    /// A reward waits: not all are claimed, and fewer than the days played.
    static bool IsReadyFor(int claimCount, int rewardCount, int dayCount) {
        return claimCount < rewardCount && claimCount < dayCount;
    }

    int RewardCount() const { return _rewardCount; }
    bool AreAllRewardsCompleted() const { return ClaimCount() >= _rewardCount; }
    bool IsRewardDateReady() const { return ClaimCount() < DayCount(); }

    /// Counts one claim, saved at once.
    void Claim();
    /// Works out readiness and shows it on the panel.
    void Refresh();
    /// Developer: no reward claimed yet.
    void ResetClaims();

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnDayChanged(bool /*isDay*/) { Refresh(); }
    void OnCurrencyProcess();

    int _rewardCount = 0;
};

}  // namespace game
