/*
 * Drives a countdown timer through game time and counts how often it reports its end. The timer is
 * spawned disabled, so a run begins with StartTimer and not with the spawn. Pausing and a time
 * scale of zero both hold it back.
 */
#include "foundation/timers/timer_element.h"

#include "support/world_test.h"

namespace game {
namespace {

class TimerElementTest : public support::WorldTest {
protected:
    TimerElementTest() {
        timer.onTimerFinished.Add([this] { ++finishes; });
    }

    TimerElement& timer = Spawn<TimerElement>([](TimerElement& authored) { authored.SetEnabled(false); });
    int finishes = 0;
};

TEST_F(TimerElementTest, FinishesOnceAndCanBeRestartedByItsListener) {
    // The listener starts a new run from inside the finish event, so that run must not be wiped
    // out by the one just ending.
    const auto restart = timer.onTimerFinished.Add([&] { timer.StartTimer(2); });
    timer.StartTimer(1);
    RunFor(0.9f);
    EXPECT_EQ(finishes, 0);
    RunFor(0.2f);
    EXPECT_EQ(finishes, 1);

    timer.onTimerFinished.Remove(restart);
    RunFor(5);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(timer.RemainingRatio(), 0);
}

TEST_F(TimerElementTest, StandsStillWhilePausedOrAtTimeScaleZero) {
    timer.SetIsPaused(true);
    // Even a run of zero length needs a step in which time moves before it finishes.
    timer.StartTimer(0);
    RunFor(1);
    timer.SetIsPaused(false);
    engine::Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(finishes, 0);

    engine::Time::SetScale(1);
    Step();
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimerElementTest, AddedTimeStaysWithinTheRunUnlessTheRunIsLengthened) {
    timer.StartTimer(10);
    // The countdown is capped at 10, then falls to 4. TryStartTimer leaves the active run alone,
    // and AddTotalValue raises both numbers by 5, to 9 of 15.
    timer.AddCountdown(100);
    timer.AddCountdown(-6);
    timer.TryStartTimer(1);
    timer.AddTotalValue(5);
    EXPECT_EQ(timer.Countdown(), 9);
    EXPECT_EQ(timer.TotalValue(), 15);
}

}  // namespace
}  // namespace game
