/*
 * Checks the rules the slap manager keeps over the player's record: growth of the opponents,
 * points and ranks, the prize, and the right to enter the ring. Tests move the wall clock by hand,
 * raise the events that the game's screens and fighters would raise, and read the result from the
 * live record or from disk. Saving is delayed, so a little time has to run before the disk is
 * read. A restart helper repeats the start on the same data, to show what lasts and what is worked
 * out anew.
 */
#include "minigames/slap/slap_manager.h"

#include "engine/storage/save_store.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_match_end.h"
#include "support/slap_ring_test.h"

namespace game {
namespace {

using engine::TimeSpan;
using engine::WallClock;

class SlapManagerTest : public support::SlapRingTest {
protected:
    // Reads the saved copy and not the live record, so a test must first let the delayed save
    // happen, as the RunFor(1.1f) calls do.
    static PersistData Stored() { return engine::SaveStore::Load("PersistData", "Kelvo/PersistData", PersistData()); }

    /// A second run on the same data folder and wall clock: the record from disk, the remote section read afresh.
    void Restart() {
        // The order matters: the save is written, the old persist manager is gone after a frame,
        // and the folder is reopened before the new one loads. The remote section is set again so
        // that the opponents are back at their base points when the manager adds their growth.
        RunFor(1.1f);
        engine::Destroy(Persist().GetObject());
        Step();
        GetDataFolder().Reopen();
        Spawn<PersistManager>();
        SetRemote(kSection);
        StartManager();
    }

    // Goes through the fighters' event, so the manager's subscription is tested along with its
    // bookkeeping.
    static void EndMatch(bool isPlayerWon) { SlapFighterContainer::OnPlayerMatchEnd.Raise(isPlayerWon); }
};

TEST_F(SlapManagerTest, TheBuiltInDefaultsTakeTheManagerAway) {
    Remote().remoteSlapData = RemoteSlapData();
    const auto manager = StartManager();
    Step();
    // The manager removes itself when the game is off, so the reference is empty after a frame.
    EXPECT_FALSE(manager);
    EXPECT_NE(&Record(), &Persist().SlapSaveData()) << "a detached record until a manager takes the player's";
}

TEST_F(SlapManagerTest, AModifierWithoutSlapsIsLeftOutAndLoggedAndWithNoneLeftTheGameIsOff) {
    art.powerPairs.erase("strong");
    // The capital letter alone rules this one out, since a press is looked up in lower case. Its
    // value of 3 would otherwise be valid.
    Slap().damageData.damageModifiers.push_back({.id = "Weak", .value = 3, .ratio = 1});
    const auto manager = StartManager();
    ASSERT_TRUE(manager);
    ASSERT_EQ(Slap().damageData.damageModifiers.size(), 1u);
    EXPECT_EQ(Slap().damageData.damageModifiers[0].id, "weak");
    EXPECT_EQ(Logged("The slap modifier \"strong\" is left out: the slap data has no slaps for it"), 1);
    EXPECT_EQ(Logged("The slap modifier \"Weak\" is left out: its id must be written in lower case"), 1);

    art.powerPairs.clear();
    SetRemote(kSection);
    // No manager is started after the art is emptied: Enabled() itself sees that nothing is left
    // to play.
    EXPECT_FALSE(Slap().Enabled());
}

TEST_F(SlapManagerTest, AModifierLeftOutDoesNotSwitchTheGameOffForTheScreensThatAskFirst) {
    // The energy panel, its timer and the button ask before the manager has dropped what cannot be played.
    Slap().damageData.damageModifiers.push_back({.id = "broken", .value = 0, .ratio = 4});
    EXPECT_TRUE(Slap().Enabled());
    ASSERT_TRUE(StartManager());
    EXPECT_TRUE(Slap().Enabled());
    EXPECT_EQ(Slap().damageData.damageModifiers.size(), 2u);

    // One that can be played must still hurt.
    Slap().damageData.damageModifiers[0].value = 0;
    // The difference is the art. "broken" has no slaps, so its 0 is passed over, but this one can
    // be played, and a 0 there switches the game off even though the other modifier is intact.
    EXPECT_FALSE(Slap().Enabled());
}

TEST_F(SlapManagerTest, OpponentsGrowOnceWithTheWallClockHoweverOftenAManagerStarts) {
    WallClock::Advance(TimeSpan::FromMinutes(95));
    StartManager();
    // The 95 minutes hold three full steps, worth 5 points each for this opponent: 10 + 3 x 5 =
    // 25. The part of a step left over adds nothing.
    EXPECT_EQ(PointsOf(0, 0), 10 + 15);
    EXPECT_EQ(PointsOf(1, 1), 70 + 30);
    StartManager();
    StartManager();
    EXPECT_EQ(PointsOf(0, 0), 10 + 15) << "a second manager must not add the growth again";

    Restart();
    EXPECT_EQ(PointsOf(0, 0), 10 + 15) << "the same clock gives the same points after a restart";

    WallClock::Advance(TimeSpan::FromHours(100));
    StartManager();
    // Growth ends at 1000. The next test gets the same total from over a billion steps.
    EXPECT_EQ(PointsOf(0, 0), 10 + 1000);
    Restart();
    EXPECT_EQ(PointsOf(0, 0), 10 + 1000);
}

TEST_F(SlapManagerTest, NoGrowthBeforeTheSyncTimeAndNoOverflowFromTheEarliestOne) {
    // A sync time two days ahead gives a negative span, which must count as no growth and not take
    // points away.
    Record().syncTime = kStart.AddDays(2);
    StartManager();
    EXPECT_EQ(PointsOf(0, 0), 10);

    // Over a billion steps of 5 points each: the product does not fit 32 bits.
    Record().syncTime = engine::DateTime::MinValue();
    Slap().leagueData.addPointMinuteDuration = 1;
    SlapManager::LoadLeaguePointData();
    EXPECT_GT(SlapManager::GrowthSteps(), 1'000'000'000);
    EXPECT_EQ(PointsOf(0, 0), 10 + 1000);
    EXPECT_EQ(PointsOf(1, 0), 60 + 1000);
}

TEST_F(SlapManagerTest, AWinCountsTheEntryAndRanksThePlayerInTheLeagueItOpens) {
    // The day count opens the second league, which the win below moves the player into.
    Persist().SetDayCountA(2);
    StartManager();
    Record().leaguePoint = 25;
    EXPECT_EQ(SlapManager::GetCurrentLeagueRank(), 2);
    // Three opponents are ahead of 25 points: one in his own league and the two with 60 and 70 in
    // the next.
    EXPECT_EQ(SlapManager::GetCurrentRank(), 4);

    EndMatch(true);
    EXPECT_EQ(Record().leaguePoint, 35) << "the win points of the league the match was fought in";
    EXPECT_EQ(Record().winCount, 1);
    EXPECT_EQ(Record().previousRank, 2);
    // With 35 points he stands behind both 60 and 70, so he is third there. The previous rank of 2
    // still refers to the league he left.
    EXPECT_EQ(Record().rank, 3) << "ranked in the league now open to him";
    EXPECT_EQ(Record().joinData.count, 1);

    EndMatch(false);
    EXPECT_EQ(Record().leaguePoint, 35);
    EXPECT_EQ(Record().joinData.count, 2);
    RunFor(1.1f);
    EXPECT_EQ(Stored().slapSaveData.leaguePoint, 35);
    EXPECT_EQ(Stored().slapSaveData.joinData.count, 2);
}

TEST_F(SlapManagerTest, ThePrizeGoesOnceToTheLeaderOfEveryLeague) {
    StartManager();
    // 100 points beat everyone in both leagues, so only the closed league stands in the way of the
    // prize.
    SlapManager::EarnLeaguePoint(100);
    EXPECT_FALSE(SlapManager::CanClaimReward()) << "a league not open yet counts everyone in it as ahead";
    Persist().SetDayCountA(2);
    EXPECT_TRUE(SlapManager::CanClaimReward());

    SlapRewardPanel::OnRewardClaimed.Raise();
    EXPECT_FALSE(SlapManager::CanClaimReward());
    Restart();
    EXPECT_FALSE(SlapManager::CanClaimReward()) << "the prize is claimed for good";
    SlapManager::OnRemoveReward.Raise();
    EXPECT_TRUE(SlapManager::CanClaimReward());
}

TEST_F(SlapManagerTest, EntriesComeFromTicketsWaitsAndThePass) {
    const auto manager = StartManager();
    EXPECT_TRUE(SlapManager::IsSlapLevelReady()) << "a new player may always fight";
    EXPECT_EQ(manager->LogString(),
              "IsReady:True Join count:0 EntryTicketCount:0 IsWaitDurationReady:True IAPJoinReady:False");
    EndMatch(false);
    // The wait grows with the matches fought: none at first, 30 minutes after one and 120 after
    // two.
    EXPECT_EQ(SlapManager::CurrentWaitDuration(), 30);
    EXPECT_FALSE(SlapManager::IsSlapLevelReady());
    EXPECT_EQ(manager->LogString(),
              "IsReady:False Join count:1 EntryTicketCount:0 IsWaitDurationReady:False IAPJoinReady:False");
    WallClock::Advance(TimeSpan::FromMinutes(15));
    EXPECT_FLOAT_EQ(SlapManager::RemainingDateTimeRatio(), 0.5f);
    WallClock::Advance(TimeSpan::FromMinutes(15));
    EXPECT_TRUE(SlapManager::IsSlapLevelReady());
    EndMatch(false);
    EXPECT_EQ(SlapManager::CurrentWaitDuration(), 120);

    // The ticket opens the ring while the 120 minutes are still running.
    SlapUIUtilsContainer::OnEnergyClaimed.Raise("rewarded");
    EXPECT_EQ(Record().entryTicketCount, 1);
    EXPECT_TRUE(SlapManager::IsSlapLevelReady());
    WallClock::Advance(TimeSpan::FromMinutes(200));
    EndMatch(false);
    EXPECT_EQ(Record().entryTicketCount, 0) << "a held ticket is spent even when the wait is over";

    SlapUIUtilsContainer::OnEnergyClaimed.Raise("time");
    WallClock::Advance(TimeSpan::FromSeconds(30));
    EXPECT_TRUE(SlapManager::IAPJoinReady());
    // The pass lasts 60 minutes, and 30 seconds of it are gone. Once it has run out, the text
    // stays at zero and does not go negative.
    EXPECT_EQ(SlapManager::GetRemainingIAPTime(), "00:59:30");
    WallClock::Advance(TimeSpan::FromMinutes(60));
    EXPECT_FALSE(SlapManager::IAPJoinReady());
    EXPECT_EQ(SlapManager::GetRemainingIAPTime(), "00:00:00");
    EXPECT_EQ(SlapManager::GetRemainingIAPTime(), "00:00:00");
}

TEST_F(SlapManagerTest, APeriodOfFightsEndsAtTheFirstFrameAfterItsMinutes) {
    StartManager();
    EndMatch(false);
    EndMatch(false);
    WallClock::Advance(TimeSpan::FromHours(23));
    // The clock alone changes nothing: the manager checks the period when a frame runs. After 23
    // hours it is still open, after 25 it is over.
    Step();
    EXPECT_EQ(Record().dailyJoinData.count, 2);
    WallClock::Advance(TimeSpan::FromHours(2));
    Step();
    EXPECT_EQ(Record().dailyJoinData.count, 0);
    // The wait follows the count of the current period, so it falls back from 120 to 0.
    EXPECT_EQ(SlapManager::CurrentWaitDuration(), 0);
    RunFor(1.1f);
    EXPECT_EQ(Stored().slapSaveData.dailyJoinData.count, 0);
}

TEST_F(SlapManagerTest, TheRecordOutlivesARestart) {
    StartManager();
    EndMatch(true);
    SlapUIUtilsContainer::OnEnergyClaimed.Raise("gem");
    const std::string before = engine::ToJson(Record());
    Restart();
    EXPECT_EQ(engine::ToJson(Record()), before);
    // The sync time must survive as it was. Growth is measured from it, and a later one would take
    // points from the opponents.
    EXPECT_EQ(Record().syncTime, kStart);
}

}  // namespace
}  // namespace game
