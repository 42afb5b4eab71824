/*
 * Checks the claim record and the countdown against a wall clock that the tests set and advance by
 * hand. Advancing that clock changes the date, while RunFor gives the handler time to notice. The
 * countdown test therefore does both before it reads the label.
 */
#include "engine/ui/label.h"
#include "foundation/timers/date_time_handler.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

class DateRecordsTest : public support::GameTest {
protected:
    // Members are initialised before the constructor body runs, so noon is ready to be used here.
    DateRecordsTest() { WallClock::Set(noon); }

    const DateTime noon{2024, 1, 10, 12};
};

TEST_F(DateRecordsTest, AClaimIsSavedAndWaitsStrictlyLongerThanItsHours) {
    QuestSaveData record;
    EXPECT_TRUE(record.IsReady(1000));
    record.Claim();
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 1);

    WallClock::Advance(TimeSpan::FromHours(24));
    // Exactly 24 hours is not enough; one second more is.
    EXPECT_FALSE(record.IsReady(24));
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(record.IsReady(24));
}

TEST_F(DateRecordsTest, TheDateCanBeMovedAndTheTargetFollowsTheRemoteHours) {
    QuestSaveData record;
    record.SetRemainingSeconds(24, 90);
    EXPECT_EQ(Persist().QuestSaveData().lastCompleteDate, DateTime(2024, 1, 9, 11, 1, 30));

    EXPECT_EQ(record.TargetDate(), noon.AddHours(1));
    SetRemote(R"({"daily_quest_collection": {"next_quest_hours": 6}})");
    // The target counts from the present time, not from the moved date, and reads the remote hours
    // at each call.
    EXPECT_EQ(record.TargetDate(), noon.AddHours(6));
}

TEST_F(DateRecordsTest, ACountdownDropsWholeDaysAndOnlyTheLatestOneFinishes) {
    auto& handler = Spawn<DateTimeHandler>();
    auto& label = Spawn<engine::Label>();
    std::vector<std::string> finished;

    handler.StartProcess(noon, 0, 0, label, [&] { finished.push_back("past"); });
    EXPECT_EQ(label.Text(), "");
    handler.StartProcess(noon, 0, 1, label, [&] { finished.push_back("replaced"); });
    handler.StartProcess(noon, 25, 0, label, [&] { finished.push_back("latest"); });
    // 25 hours are one day and one hour, and the day is not shown.
    EXPECT_EQ(label.Text(), "01:00:00");

    WallClock::Advance(TimeSpan::FromSeconds(51));
    RunFor(0.6f);
    EXPECT_EQ(label.Text(), "00:59:09");
    // This passes the targets of both the replaced and the latest countdown, but the replaced
    // callback stays silent.
    WallClock::Advance(TimeSpan::FromHours(25));
    RunFor(2);
    EXPECT_THAT(finished, testing::ElementsAre("past", "latest"));
}

}  // namespace
}  // namespace game
