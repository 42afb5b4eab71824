/*
 * Checks how coroutines started on a probe run, wait and end, as told by the journal the probes
 * write. A routine runs inside StartRoutine up to its first wait and then moves on only as Step or
 * RunFor advances the world. Its handle tests true until the routine has ended.
 */
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using RoutineTest = ProbeTest;

Routine Count(Probe* probe, int times) {
    for (int i = 1; i <= times; ++i) {
        probe->Note(std::to_string(i));
        co_await Seconds(0.1f);
    }
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheCall) {
    Probe& probe = Running("a");
    // With no turns to make, the routine is over before StartRoutine returns, so the handle comes
    // back empty.
    EXPECT_EQ(probe.StartRoutine(Count(&probe, 0)), RoutineHandle());
    const RoutineHandle counting = probe.StartRoutine(Count(&probe, 2));
    EXPECT_THAT(Probe::Take(), ElementsAre("a.1"));
    // The 0.1 second wait ends on the sixth frame: five steps bring nothing, one more brings the
    // 2.
    Step(5);
    EXPECT_THAT(Probe::Take(), ElementsAre());
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.2"));
    EXPECT_TRUE(counting);
    Step(6);
    EXPECT_FALSE(counting);
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
    Probe& probe = Running("a");
    probe.StartRoutine(Count(&probe, 9));
    probe.SetEnabled(false);
    RunFor(0.1f);
    // Deactivation ends the routine for good: it is not resumed on reactivation, so no 3 follows.
    probe.GetObject().SetActive(false);
    EXPECT_FALSE(probe.StartRoutine(Count(&probe, 9)));
    probe.GetObject().SetActive(true);
    RunFor(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.1", "a.disable", "a.2"));
    EXPECT_EQ(Logged("inactive object"), 1);
}

// The unnamed pointer lives in the coroutine's frame, so its use count falls back to 1 only once
// that frame is destroyed.
Routine Act(Probe* probe, std::shared_ptr<int> /*held*/) {
    // Waiting first lets StartRoutine return and fill the handle that the first ending stops.
    co_await NextFrame();
    probe->Note("act", false);
    probe->Note("ran on");
    co_await NextFrame();
    probe->Note("too far");
}

TEST_F(RoutineTest, EndedFromInsideItRunsOnToItsNextWaitAndIsFreed) {
    RoutineHandle handle;
    const std::function<void(Probe&)> endings[] = {
        [&](Probe& probe) { probe.StopRoutine(handle); },         [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.GetObject().SetActive(false); }, [](Probe& probe) { Destroy(probe); },
        [](Probe& probe) { Destroy(probe.GetObject()); },
    };
    for (const auto& end : endings) {
        Probe& probe = Running("a");
        probe.on["act"] = [&] { end(probe); };
        const auto held = std::make_shared<int>();
        handle = probe.StartRoutine(Act(&probe, held));
        Step(3);
        EXPECT_THAT(Probe::journal, testing::Contains("a.ran on"));
        EXPECT_THAT(Probe::journal, testing::Not(testing::Contains("a.too far")));
        EXPECT_EQ(held.use_count(), 1);
    }
}

Routine Outer(Probe* probe, RoutineHandle other) {
    co_await Count(probe, 2);
    probe->Note("inner done");
    co_await other;
    probe->Note("other done");
}

Routine Sleep(Wait wait) { co_await wait; }

TEST_F(RoutineTest, AwaitsOtherRoutinesAndAFaultInOneEndsTheWhole) {
    Probe& probe = Running("a");
    // The sleeper starts first and needs 1 second, while Count is through after 0.2, so at 0.9
    // only the inner routine is done.
    probe.StartRoutine(Outer(&probe, probe.StartRoutine(Sleep(Seconds(1)))));
    RunFor(0.9f);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.1", "a.2", "a.inner done"));
    RunFor(0.1f);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.other done"));

    // The throw passes out of Count into Outer and ends both, which counts as one fault.
    probe.on["2"] = [] { throw std::runtime_error("slipped"); };
    probe.StartRoutine(Outer(&probe, {}));
    RunFor(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.1", "a.2"));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(RoutineTest, AtTimeScaleZeroOnlyScaledWaitsStandStill) {
    Probe& probe = Running("a");
    Time::SetScale(0);
    const RoutineHandle scaled = probe.StartRoutine(Sleep(Seconds(0.1f)));
    const RoutineHandle real = probe.StartRoutine(Sleep(RealSeconds(0.1f)));
    const RoutineHandle frame = probe.StartRoutine(Sleep(NextFrame()));
    RunFor(1);
    EXPECT_TRUE(scaled);
    EXPECT_FALSE(real || frame);
}

}  // namespace
}  // namespace engine
