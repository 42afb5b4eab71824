#pragma once

#include <string>

#include "engine/data/date_time.h"

namespace engine {
class FieldList;
}

namespace game {

/// A count of fights, with a moment that belongs to it.
struct SlapJoinData {
    int count = 0;
    engine::DateTime time = engine::DateTime::Now();

    void Increase();
    std::string Time() const { return time.Format("yyyy-MM-dd HH:mm:ss"); }
    void Fields(engine::FieldList& f);
};

/// The player's saved standing in the slap tournament.
struct SlapSaveData {
    int winCount = 0;
    int leaguePoint = 0;
    int entryTicketCount = 0;
    int rank = 0;          // In the current league, after the last gain of points.
    int previousRank = 0;  // Just before that gain.
    bool isRewardClaimed = false;
    engine::DateTime iapClaimTime;                        // When the timed pass was bought.
    engine::DateTime syncTime = engine::DateTime::Now();  // The opponents' points grow from here.
    SlapJoinData joinData;                                // All fights, and the time of the last.
    SlapJoinData dailyJoinData;                           // This period's fights, and its start.

    /// Counts one fight, and spends a ticket if there is one.
    void RemoveEntryTicket();
    void IncreaseJoinCount();
    int MinutesFromLastJoin() const;
    /// Starts a new period if this one has had a fight and is over, and tells whether it did.
    bool TryResetJoinData(int resetMinutes);
    void ResetDailyJoinData() { dailyJoinData = {}; }
    /// Whether a timed pass of this length is running.
    bool IsIAPReady(int minutes) const;
    void Win(int earnedPoints);
    bool IsRankChanged() const { return rank != previousRank; }
    void Fields(engine::FieldList& f);
};

}  // namespace game
