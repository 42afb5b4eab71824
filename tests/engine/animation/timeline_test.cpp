/*
 * Plays and seeks a four-second Timeline over real scene objects and checks what they show at
 * chosen times. Some tests jump to a time and evaluate by hand; others call Play and let frames
 * run, so signals fire along the way. Signals and the stop event write to one shared list, which
 * therefore records order as well as occurrence.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;

class TimelineTest : public support::WorldTest {
protected:
    TimelineTest() {
        timeline.duration = 4;
        timeline.onStopped.Add([this] { heard.push_back("stopped"); });
    }

    void AddSignal(float time, const char* name) {
        // Copies the pointer, not the text, so the name must outlive the timeline; the string
        // literals passed here do.
        timeline.Signal(time, [=, this] { heard.push_back(name); });
    }

    void ShowAt(float time) {
        timeline.Seek(time);
        timeline.Evaluate();
    }

    Timeline& timeline = Spawn<Timeline>();
    SceneObject& van = SceneObject::Create("Van");
    std::vector<std::string> heard;
};

TEST_F(TimelineTest, ShowsTheSameAtATimeHoweverItGotThere) {
    Transform& door = van.AddChild("Door").GetTransform();
    auto& camera = Spawn<VirtualCamera>();
    camera.SetPriority(7);
    timeline.Show(van, 1, 4)
        .Move(van, {{1, kZero}, {3, {8, 0, 0}}})
        .Animate(van, AnimationClip("Open", 1).Move("Door", {{0, kZero}, {1, kUp}}).Share(), 2, 3.5f, 0)
        .Shot(camera, 2, 3);

    // The second visit reaches 2.5 by coming back from 0.5, so anything left over from the first
    // would show.
    for (int visit = 0; visit < 2; ++visit) {
        ShowAt(2.5f);
        EXPECT_TRUE(van.ActiveSelf());
        // The van is three quarters through its move from second 1 to 3, so x is 6; the door clip
        // began at 2 and has lifted the door by half a unit.
        EXPECT_THAT(door.Position(), IsAt(6, 0.5f, 0));
        EXPECT_EQ(camera.Priority(), Timeline::kShotPriority);

        ShowAt(0.5f);
        EXPECT_FALSE(van.ActiveSelf());
        EXPECT_THAT(door.Position(), IsAt(0, 0, 0));
        EXPECT_EQ(camera.Priority(), 7);
    }
}

TEST_F(TimelineTest, AClipWinsOverTheAnimatorOnlyWithinItsSpan) {
    const auto hold = [](float x) { return AnimationClip("Hold", 1).Move("", {{0, {x, 0, 0}}}).Share(); };
    van.AddComponent<Animator>(AnimatorController::Playing(hold(1)));
    timeline.Animate(van, hold(5), 1, 2, 0.5f).Play();
    // Halfway through the half-second blend from the animator's 1 to the clip's 5, giving 3. The
    // tolerance covers about one frame of blending.
    RunFor(1.25f);
    EXPECT_THAT(van.GetTransform().Position(), IsAt(3, 0, 0, 0.15f));
    RunFor(0.5f);
    EXPECT_THAT(van.GetTransform().Position(), IsAt(5, 0, 0));
    // While the clip lets go, x may sink to the animator's 1 but not below it, as it would if the
    // van passed through its rest pose.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_GE(van.GetTransform().Position().x, 0.999f);
    }
    EXPECT_THAT(van.GetTransform().Position(), IsAt(1, 0, 0));
}

TEST_F(TimelineTest, ASignalCanPauseItExactlyThereAndASeekSkipsSignals) {
    AddSignal(0, "first");
    timeline.Signal(1, [&] { timeline.Pause(); });
    // Falls within the same frame as the pause at 1, so it shows that nothing after the pausing
    // signal still fires.
    AddSignal(1.001f, "skipped");
    AddSignal(3, "sought");
    AddSignal(4, "last");
    timeline.Play();
    RunFor(6);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_EQ(timeline.CurrentTime(), 1);
    EXPECT_THAT(heard, ElementsAre("first"));

    // Passes over the signal at 1.001 without firing it, while the one at exactly 3 is still due
    // on resuming.
    timeline.Seek(3);
    timeline.Resume();
    RunFor(3);
    timeline.Stop();
    // The timeline has already ended, so neither Stop nor Resume may add a second "stopped" or
    // replay anything.
    timeline.Resume();
    RunFor(5);
    EXPECT_THAT(heard, ElementsAre("first", "sought", "last", "stopped"));
}

TEST_F(TimelineTest, UnloadingGivesCamerasBackWithoutReportingAnEnd) {
    auto& camera = Spawn<VirtualCamera>();
    camera.SetPriority(7);
    timeline.Shot(camera, 0, 4).Show(van, 0, 4).Play();
    // The timeline still has a track for the van and must keep running without it.
    Destroy(van);
    RunFor(1);
    Destroy(timeline.GetObject());
    RunFor(5);
    EXPECT_EQ(camera.Priority(), 7);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
