/*
 * Counts the player's fights twice, over all time and within the current period, and spends
 * tickets on them. Elapsed times are worked out from the clock when asked for, so nothing here
 * ticks.
 */
#include "minigames/slap/slap_save_data.h"

#include "engine/data/json.h"
#include "engine/math/math.h"

namespace game {
namespace {

double MinutesSince(engine::DateTime time) { return (engine::DateTime::Now() - time).TotalMinutes(); }

}  // namespace

void SlapJoinData::Increase() {
    ++count;
    time = engine::DateTime::Now();
}

void SlapSaveData::RemoveEntryTicket() {
    // Without a ticket, the very first fight starts the period; a ticketed fight leaves its start
    // alone.
    if (entryTicketCount > 0) {
        --entryTicketCount;
    } else if (joinData.count == 0) {
        dailyJoinData.time = engine::DateTime::Now();
    }
    IncreaseJoinCount();
}

void SlapSaveData::IncreaseJoinCount() {
    // Only joinData's time moves with a fight; the daily time has to stay the period's start.
    ++dailyJoinData.count;
    joinData.Increase();
}

int SlapSaveData::MinutesFromLastJoin() const { return engine::TruncateToInt(MinutesSince(joinData.time)); }

bool SlapSaveData::TryResetJoinData(int resetMinutes) {
    // With 60 minutes, a period aged exactly 60 still goes on.
    if (dailyJoinData.count <= 0 || MinutesSince(dailyJoinData.time) <= resetMinutes) return false;
    ResetDailyJoinData();
    return true;
}

bool SlapSaveData::IsIAPReady(int minutes) const { return MinutesSince(iapClaimTime) <= minutes; }

void SlapSaveData::Win(int earnedPoints) {
    ++winCount;
    leaguePoint += earnedPoints;
}

void SlapJoinData::Fields(engine::FieldList& f) {
    f("count", count);
    f("time", time);
}

void SlapSaveData::Fields(engine::FieldList& f) {
    f("winCount", winCount);
    f("leaguePoint", leaguePoint);
    f("entryTicketCount", entryTicketCount);
    f("rank", rank);
    f("previousRank", previousRank);
    f("isRewardClaimed", isRewardClaimed);
    f("iapClaimTime", iapClaimTime);
    f("syncTime", syncTime);
    f("joinData", joinData);
    f("dailyJoinData", dailyJoinData);
}

}  // namespace game
