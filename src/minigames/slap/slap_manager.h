#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/data/date_time.h"
#include "engine/world/component.h"
#include "foundation/contracts/logger.h"
#include "minigames/slap/slap_save_data.h"

namespace game {

class PersistManager;
class SlapData;
struct RemoteSlapData;

/// The slap tournament's keeper: it owns the player's slap record, switches the whole slap game off unless the remote
/// section is sound, grows the opponents' points with the wall clock, answers league, rank and entry questions,
/// records every match and moves the player between the ring and the level he came from.
///
/// Its state is class-wide, so every slap component reads the same record. The game keeps one, resident, on an object
/// of its own (it destroys that object when the slap game is off), and orders it before the slap panels, which must
/// hear a match end after it has been recorded.
class SlapManager : public engine::Component, public ILogger {
public:
    static constexpr int RewardTargetRank = 1;

    /// The record in use has changed: the player record's has been taken over.
    inline static engine::Event<> OnDataUpdated;
    /// The developer panel's gift of points.
    inline static engine::Event<int> OnEarnLeaguePoint;
    /// The developer panel takes the prize back.
    inline static engine::Event<> OnRemoveReward;

    static const RemoteSlapData& RemoteData();
    static RemoteSlapData& MutableRemoteData();
    static const SlapData& SettingsData();

    /// The record in use: a detached default until a manager starts, the player record's own one after.
    static game::SlapSaveData& SlapSaveData();
    /// Takes the player record's slap record as the record in use, and raises OnDataUpdated.
    static void UpdateData();
    /// Saves the record in use with the player record.
    static void SaveData();

    // The tournament.
    static int GetCurrentLeagueRank();
    static int GetCurrentRank();
    /// The prize is not claimed yet, and the player stands first of every league.
    static bool CanClaimReward();
    /// Sets the opponents' points to their configured points plus the growth since the record's sync time. However
    /// often it runs, the growth is counted once.
    static void LoadLeaguePointData();
    /// Whole steps of growth from `syncTime` to now; none for a clock behind it.
    static int GrowthSteps();

    // Entry.
    /// Whether the player may start a fight now.
    static bool IsSlapLevelReady();
    static bool IsWaitDurationReady();
    /// Minutes of the wait that the current league sets after this period's fights.
    static int CurrentWaitDuration();
    /// When the wait after the last fight ends.
    static engine::DateTime RemainingDateTime();
    /// How much of the wait has passed, 0 to 1; 1 while an entry is free.
    static float RemainingDateTimeRatio();
    /// Whether the timed pass of the energy product runs.
    static bool IAPJoinReady();
    /// The pass's time left, "hh:mm:ss".
    static std::string GetRemainingIAPTime();
    /// Starts a new period of fights when the current one is over.
    static void TryResetJoinCount();

    // Results.
    /// Counts the fight and records its result.
    static void PlayerMatchEnd(bool isPlayerWon);
    /// The win points of the current league.
    static void AddLeaguePoint();
    static void AddLeaguePoint(int value);
    static void EarnLeaguePoint(int value) { AddLeaguePoint(value); }
    static void RemoveReward();
    /// Back to the level the player came from.
    static void LoadRelatedLevel();

    // Handlers of the slap screens' events.
    static void OnSlapContinueClicked();
    /// Into the ring. Ignored while the player is in it already.
    static void OnReadyClicked();
    static void OnExitButtonClicked() { LoadRelatedLevel(); }
    static void OnRewardClaimed();
    static void OnRewardClaimShowed() { LoadRelatedLevel(); }
    /// One more entry; a "time" claim starts the timed pass too.
    static void OnEnergyClaimed(const std::string& type);

    std::string LogString() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    inline static bool _usesPlayerRecord = false;
    inline static game::SlapSaveData _detachedRecord;
};

}  // namespace game
