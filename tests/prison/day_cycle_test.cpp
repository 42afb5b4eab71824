/*
 * Drives the day and night clock through play, loads, lost focus and bought time, and compares the
 * counter, the held flags, the saved record and the reported events with what is expected. A test
 * puts the record into a state, loads, and lets game time run in measured steps. Digging makes the
 * night pass, and the seconds reported through onCountdownChanged decide whether a night counts as
 * being in its final countdown. Record and clock are shared between passes, so a loop that checks
 * the day count sets it back first.
 */
#include "digging/mining/mine_controller.h"
#include "foundation/levels/level_unlocker.h"
#include "prison/player/player_brain.h"
#include "support/clock_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The countdown event is static and outlives a test, so the destructor removes the listener by the
// id kept from the constructor. Otherwise each further test would leave one more listener behind.
class DayCycleTest : public support::ClockTest {
protected:
    // Stands in for the final countdown.
    DayCycleTest()
        : _countdown(DayCycleManager::setNightTimeCountdownState.Add(
              [](bool state) { Clock().nightCountdownStarted = state; })) {}
    ~DayCycleTest() override { DayCycleManager::setNightTimeCountdownState.Remove(_countdown); }

    // The flag is set before the event goes out, so that a listener which looks at the flag finds
    // the new state.
    static void SetMining(bool state) {
        SetFlag("in_mine", state);
        PlayerBrain::OnMiningStatusChanged.Raise(state);
    }

    // The night starts at 12 seconds, above the 10 reported, so the load does not end it at once
    // and digging has to bring it down. The wait stops as soon as the flag rises, and the tests
    // measure their own times from that moment.
    void EnterFinalCountdown() {
        LoadNight(12);
        MineController::onCountdownChanged.Raise(10);
        SetMining(true);
        ASSERT_TRUE(RunUntil([] { return Clock().nightCountdownStarted; }, 61));
    }

private:
    engine::ListenerId _countdown;
};

TEST_F(DayCycleTest, ANewGameOpensWithTheTutorialsShortNight) {
    Persist().ResetData();
    Load();
    // The load leaves the switch to night pending. One second later it is done, the pending mark
    // is cleared and the counter holds the short night of 60.
    EXPECT_TRUE(Persist().IsGonnaBeNight());
    EXPECT_FALSE(Holds("day_or_night"));

    RunFor(1);
    EXPECT_TRUE(Holds("night"));
    EXPECT_FALSE(Persist().IsGonnaBeNight());
    EXPECT_EQ(Clock().CurrentNightCounter(), 60);
}

TEST_F(DayCycleTest, TheNightRunsOnlyWhileThePlayerDigs) {
    LoadNight(100);
    RunFor(2);
    EXPECT_EQ(Clock().CurrentNightCounter(), 100);

    SetMining(true);
    RunFor(2.5f);
    SetMining(false);
    RunFor(2);
    // Only the 2.5 seconds of digging come off the 100; the idle seconds before and after cost
    // nothing.
    EXPECT_NEAR(Clock().CurrentNightCounter(), 97.5f, 0.05f);

    GetWorld().SetFocus(false);
    // Losing focus writes the record in whole seconds, so about 97.5 left is stored as 97.
    EXPECT_EQ(Persist().NightTime(), 97);
}

TEST_F(DayCycleTest, TheTutorialsFinalCountdownIsSavedWithTimeToSpare) {
    Persist().SetIsDigOnBoardingDone(false);
    EnterFinalCountdown();
    RunFor(3);
    GetWorld().SetFocus(false);
    // The night began at 12 seconds and has run down since, so 15 cannot be the true remainder:
    // the tutorial stores a larger value here.
    EXPECT_EQ(Persist().NightTime(), 15);
}

TEST_F(DayCycleTest, LeavingInTheFinalCountdownBringsOneDayFiveSecondsLater) {
    EnterFinalCountdown();
    // Drops the events reported so far, so that the exact list at the end holds just those of this
    // dawn.
    TakeEvents();
    SetMining(false);
    RunFor(1);
    SetMining(true);
    SetMining(false);

    // With the second before the return to the mine this makes 4.9 seconds since the first exit,
    // and the next step makes 5.1. The wait thus runs from the first exit, and coming back or
    // leaving again neither cancels nor restarts it.
    RunFor(3.9f);
    EXPECT_TRUE(Holds("night"));
    RunFor(0.2f);
    EXPECT_TRUE(Holds("day"));
    EXPECT_FALSE(Holds("night"));
    EXPECT_FALSE(Clock().nightCountdownStarted);
    EXPECT_EQ(Persist().DayCount(), 2);
    EXPECT_EQ(Persist().NightTime(), 120);
    EXPECT_THAT(TakeEvents(), ElementsAre("block_a:n1:night:time:complete", "block_a:d2:day:time:show"));
}

TEST_F(DayCycleTest, QuittingBeforeThatDawnDoesNotCountTheDayAgain) {
    for (const bool reportsFirst : {true, false}) {
        Persist().SetDayCount(1);
        EnterFinalCountdown();
        SetMining(false);
        // Four seconds lie below the reported ten, so the load finds a night that was already in
        // its final countdown.
        Persist().SetNightTime(4);

        // The player may report his countdown before or after the clock has started.
        const auto report = engine::Scenes::OnLoaded().Add([reportsFirst] {
            if (reportsFirst) MineController::onCountdownChanged.Raise(10);
        });
        Load();
        // The listener belongs to this pass's value of reportsFirst and must be gone before the
        // next pass loads.
        engine::Scenes::OnLoaded().Remove(report);
        // When the report already came during the load this is a second one, and the day must
        // still be counted once.
        MineController::onCountdownChanged.Raise(10);

        EXPECT_TRUE(Holds("day"));
        EXPECT_FALSE(Persist().IsGonnaBeDay());
        EXPECT_EQ(Persist().DayCount(), 2);
    }
}

TEST_F(DayCycleTest, ALoadEndsOnlyANightThatWasInItsFinalCountdown) {
    // With 30 reported, 20 seconds left end the night and begin day 2, while exactly 30 do not, so
    // the limit itself is still outside the countdown. By day the remaining seconds change
    // nothing.
    const struct {
        bool wasNight;
        int secondsLeft;
        bool isNight;
        int day;
    } cases[] = {{true, 20, false, 2}, {true, 30, true, 1}, {false, 20, false, 1}};

    for (const auto& each : cases) {
        Persist().SetDayCount(1);
        Persist().SetIsNight(each.wasNight);
        Persist().SetNightTime(each.secondsLeft);
        Load();
        MineController::onCountdownChanged.Raise(30);
        // Only the first report counts.
        MineController::onCountdownChanged.Raise(500);
        // If the report of 500 counted, the night with 30 seconds left would be over too.
        EXPECT_EQ(Holds("night"), each.isNight);
        EXPECT_EQ(Persist().DayCount(), each.day);
    }
}

TEST_F(DayCycleTest, BoughtTimeReplacesASmallerRemainderAndAddsToALargerOne) {
    // Buying 30 with 12 left gives 30, not 42; with 40 left it gives 70.
    for (const auto& [left, total] : {std::pair{12, 30}, {40, 70}}) {
        LoadNight(left);
        Clock().OnBuyTime(30);
        EXPECT_EQ(Clock().CurrentNightCounter(), total);
    }
}

TEST_F(DayCycleTest, ASwitchIsDroppedWhileAnotherRunsAndResumedByALoad) {
    Load();
    // Begins a switch to night with a delay of 30, so it is still under way when the opposite
    // switch is asked for and must be ignored.
    Clock().StartDayRoutine(false, false, 30);
    Clock().StartDayRoutine(true, false, 0);
    RunFor(1);
    EXPECT_TRUE(Persist().IsGonnaBeNight());

    // The pending switch is kept in the record. After the load it finishes within a second instead
    // of waiting out the 30.
    Load();
    RunFor(1);
    EXPECT_TRUE(Holds("night"));
}

TEST_F(DayCycleTest, EachHalfIsReportedOnceAndTheSecondPrisonCountsFromOne) {
    TakeEvents();
    Load();
    EXPECT_THAT(TakeEvents(), ElementsAre("block_a:d1:day:time:show"));
    Load();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // With the second prison unlocked the events carry its own block name and start again at day
    // 1, whatever was reported for the first.
    Loader().levelUnlocker->unlockedLevels.push_back(SceneType::Dig2);
    Clock().ClickDayState(false);
    RunFor(1.1f);
    EXPECT_THAT(TakeEvents(), ElementsAre("block_b:d1:day:time:complete", "block_b:n1:night:time:show"));
}

}  // namespace
}  // namespace game
