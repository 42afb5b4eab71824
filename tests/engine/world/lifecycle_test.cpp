/*
 * Pins down when callbacks run, mostly by comparing the probes' shared journal with an exact list.
 * Hooks hung on a probe act from inside a callback, which is how the tests load, destroy or
 * enqueue at awkward moments. Creating and destroying are largely settled within a step, so most
 * tests arrange objects, step the world and then take the journal. Taking it also empties it, so
 * each list covers only what happened since the last take.
 */
#include <thread>

#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, ASceneIsWhollyEnabledBeforeAnythingStarts) {
    Scenes::Register("Level", [](Scene& scene) {
        SceneObject& a = scene.Add("a");
        a.AddComponent<Probe>();
        // A disabled component is still created, but gets neither enable nor start.
        scene.Add("b").AddComponent<Probe>().SetEnabled(false);
        a.AddChild("c").AddComponent<Probe>();
        // Added fourth, but its lower execution order puts it first in each phase.
        scene.Add("early").AddComponent<Probe>().executionOrder = -1;
        // On an inactive object the probe is not even created, so it leaves no entry at all.
        scene.Add("off").AddComponent<Probe>().GetObject().SetActive(false);
    });
    Scenes::Load("Level", LoadMode::Additive, [] { Probe::journal.push_back("loaded"); });
    // Loading only queues the scene. It is built in the next step, and the callback runs after the
    // enables but before the first start.
    EXPECT_THAT(Probe::Take(), ElementsAre());
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("early.create", "early.enable", "a.create", "a.enable", "b.create",
                                           "c.create", "c.enable", "loaded", "early.start", "a.start", "c.start"));
}

Routine NoteWaits(Probe* probe) {
    // Resumes after the physics callbacks of the frame, and the second wait resumes after
    // OnAfterFrame.
    co_await PhysicsStep();
    probe->Note("step wait");
    co_await EndOfFrame();
    probe->Note("end wait");
}

Routine NoteNextFrame(Probe* probe) {
    co_await NextFrame();
    probe->Note("routine");
}

TEST_F(LifecycleTest, AFrameRunsInItsPromisedOrder) {
    Probe& probe = Running("a");
    // Ticks are left out of the journal by default, and this test needs them to place the other
    // entries.
    probe.notesTicks = true;
    probe.StartRoutine(NoteWaits(&probe));
    probe.StartRoutine(NoteNextFrame(&probe));
    tween::DelayedCall(&probe, 0, [&] { probe.Note("tween"); });
    Dispatcher::Enqueue([&] { probe.Note("dispatched"); });
    SceneObject::Create("new").AddComponent<Probe>();
    // Destroyed before the step, the object still lives through the whole frame and is taken down
    // at its end.
    Destroy(probe.GetObject());
    Step();
    EXPECT_THAT(Probe::Take(),
                ElementsAre("new.create", "new.enable", "a.step", "a.step wait", "new.start", "a.frame", "a.dispatched",
                            "a.routine", "a.tween", "a.after", "a.end wait", "a.disable", "a.destroy"));
}

TEST_F(LifecycleTest, ATemplateCopyIsReadyInsideTheCallAndStartsBeforeItsFirstTick) {
    Template& pattern =
        Template::Define("copy", [](SceneObject& root) { root.AddComponent<Probe>().notesTicks = true; });
    EXPECT_TRUE(pattern.Prototype().GetComponent<Probe>()->notesTicks);
    // The prototype can be reached through its template, but searches do not see it, even when
    // they include inactive objects.
    EXPECT_FALSE(FindComponent<Probe>(Inactive::Include));

    Probe& maker = Running("maker");
    // The copy is made during OnFrame, so it is created and enabled at once but has to wait for
    // the next step to start.
    maker.on["frame"] = [&] { EXPECT_EQ(pattern.Instantiate().Source(), &pattern); };
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("copy.create", "copy.enable"));
    // Stops the maker from adding another copy in the second step.
    maker.on.clear();
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("copy.start", "copy.frame", "copy.after"));
}

TEST_F(LifecycleTest, SwitchingOffAndOnNeitherRepeatsTheStartNorDoublesTicks) {
    Probe& probe = Running("a");
    int frames = 0;
    probe.on["frame"] = [&] { ++frames; };
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Step();
    probe.GetObject().SetActive(false);
    Step(3);
    probe.GetObject().SetActive(true);
    Step();
    // One frame after the quick toggle, none in the three inactive steps, and one after switching
    // on again.
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.disable", "a.enable", "a.disable", "a.enable"));
}

TEST_F(LifecycleTest, AComponentThatSwitchesItsObjectOffWhileCreatedHoldsTheRestBack) {
    Build("a", [](SceneObject& root) {
        // The hook is hung after AddComponent, which works because Build runs OnCreate only once
        // the whole tree is described.
        root.AddComponent<Probe>().on["create"] = [&root] { root.SetActive(false); };
        root.AddChild("b").AddComponent<Probe>();
    });
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.create"));
}

TEST_F(LifecycleTest, DestructionTakesChildrenAndKillsEveryRefForGood) {
    const Ref<Probe> parent = Running("a");
    const Ref<Probe> child = parent->GetObject().AddChild("b").AddComponent<Probe>();
    const Ref<Probe> bystander = Running("c");
    child->on["destroy"] = [=] {
        // Children are destroyed before their parent, so the parent's probe is still there to be
        // used.
        EXPECT_TRUE(parent);
        Destroy(*bystander);
    };
    Destroy(child->GetObject());
    Destroy(parent->GetObject());
    // Repeated requests, and one for a component whose object is already going, add no second set
    // of callbacks.
    Destroy(parent->GetObject());
    Destroy(*child);
    EXPECT_TRUE(parent);
    Step();
    // Disabling goes from parent to child, destroying from child to parent. The bystander was only
    // doomed during this teardown and still goes in the same step.
    EXPECT_THAT(Probe::Take(),
                ElementsAre("a.disable", "b.disable", "b.destroy", "a.destroy", "c.disable", "c.destroy"));
    // Only the component was destroyed here, so its object remains.
    EXPECT_TRUE(SceneObject::Find("c"));

    // New probes may take over the freed places, and an old Ref must not come alive again by
    // pointing at one of them.
    for (int i = 0; i < 10; ++i) Running("reuses the slots");
    EXPECT_FALSE(parent || child || bystander);
    EXPECT_THROW(parent->Enabled(), std::logic_error);
}

TEST_F(LifecycleTest, AFaultNamesItsObjectAndEndsOnlyThatCall) {
    SceneObject::Create("Yard").AddChild("Guard").AddComponent<Probe>().on["start"] = [] {
        throw std::runtime_error("tripped");
    };
    SceneObject::Create("next").AddComponent<Probe>();
    Step();
    EXPECT_EQ(TakeFaults(), 1);
    // The log gives the path from the root, the component's type and the message.
    EXPECT_EQ(Logged("Yard/Guard (Probe): tripped"), 1);
    EXPECT_EQ(Probe::Take().back(), "next.start");
}

Routine Forever(Probe* probe) {
    for (;;) {
        co_await tween::MoveX(probe->GetTransform(), 1, 0.05f);
        // Passing false runs the hook without writing to the journal. From the second lap on the
        // object is already at 1, but the tween still takes its full 0.05 s.
        probe->Note("lap", false);
    }
}

TEST_F(LifecycleTest, ASingleLoadAmidRoutinesAndTweensSparesOnlySurvivors) {
    Scenes::Register("Next", [](Scene& scene) { scene.Add("fresh").AddComponent<Probe>(); });
    Probe& old = Running("old");
    Probe& kept = Running("kept");
    kept.GetObject().SurviveLoads();
    int laps = 0;
    kept.on["lap"] = [&] { ++laps; };
    // The load is requested from inside old's own routine, which must not break as its owner is
    // removed.
    old.on["lap"] = [] { Scenes::Load("Next"); };
    // An object created while the old scene is being torn down must not slip into the next one.
    old.on["destroy"] = [] { SceneObject::Create("litter"); };
    old.StartRoutine(Forever(&old));
    kept.StartRoutine(Forever(&kept));
    RunFor(1);
    EXPECT_THAT(Probe::Take(),
                ElementsAre("old.disable", "old.destroy", "fresh.create", "fresh.enable", "fresh.start"));
    // One second at 0.05 s a lap makes 20, so the load cost the survivor no lap.
    EXPECT_EQ(laps, 20);
    EXPECT_EQ(Scenes::Active().Name(), "Next");
    EXPECT_FALSE(SceneObject::Find("litter"));

    kept.on.clear();
    Scenes::Unload("Next");
    Step();
    EXPECT_FALSE(SceneObject::Find("fresh") || Scenes::Find("Next"));
}

TEST_F(LifecycleTest, FocusAndPauseAreSentOnRealChangesAndLostBeforeQuitting) {
    Running("a");
    // The world starts focused, so the first true and the second false change nothing and send
    // nothing.
    for (bool focus : {true, false, false, true}) GetWorld().SetFocus(focus);
    GetWorld().SendLowMemory();
    GetWorld().Quit();
    // The second call sends nothing more. The first has already sent blur, pause and quit.
    GetWorld().Quit();
    EXPECT_THAT(Probe::Take(),
                ElementsAre("a.blur", "a.pause", "a.focus", "a.resume", "a.low memory", "a.blur", "a.pause", "a.quit"));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeAndAStallIsNotReplayed) {
    Probe& probe = Running("a");
    int steps = 0;
    probe.on["step"] = [&] {
        ++steps;
        EXPECT_EQ(Time::Delta(), Time::kPhysicsStep);
    };
    RunFor(1);
    // Fifty steps in a second mean 0.02 s each. The exchange also resets the count for the next
    // part.
    EXPECT_EQ(std::exchange(steps, 0), 50);
    GetWorld().Step(30);
    // A frame of 30 s would need 1500 steps, but is cut to 5, and the rest of the time is dropped.
    EXPECT_EQ(std::exchange(steps, 0), 5);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(steps, 0);
}

TEST_F(LifecycleTest, TheDispatcherKeepsOrderAcrossThreadsAndWaitsForALaterFrame) {
    // Dispatched actions must run even while scaled time stands still.
    Time::SetScale(0);
    std::vector<int> order;
    std::thread([&] {
        for (int i = 0; i < 3; ++i) Dispatcher::Enqueue([&order, i] { order.push_back(i); });
    }).join();
    Probe& probe = SceneObject::Create("a").AddComponent<Probe>();
    // Starts run before the dispatcher's turn in a frame, yet an action enqueued from one is held
    // until the next frame.
    probe.on["start"] = [&] { Dispatcher::Enqueue([&] { order.push_back(3); }); };
    Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
}

struct ILoud {
    virtual ~ILoud() = default;
};
struct Siren : Component, ILoud {};

TEST_F(LifecycleTest, LookUpsGoDepthFirstAndFindInterfaces) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& hidden = root.AddChild("hidden");
    Siren& deep = hidden.AddChild("deep").AddComponent<Siren>();
    Siren& second = root.AddChild("second").AddComponent<Siren>();
    // Deep is found before second although it lies a level lower, since each branch is searched to
    // its end first.
    EXPECT_EQ(root.GetComponentInChildren<ILoud>(), &deep);
    hidden.SetActive(false);
    const Ref<ILoud> loud = root.GetComponentInChildren<ILoud>();
    EXPECT_EQ(loud.As<Siren>(), &second);
    EXPECT_EQ(FindComponents<ILoud>(Inactive::Include).size(), 2u);
    // The leaf has no component of its own, so the search climbs to its parent.
    EXPECT_EQ(second.GetObject().AddChild("leaf").GetComponentInParent<Siren>(), &second);
    Destroy(second);
    Step();
    // A Ref to an interface dies with the component behind it.
    EXPECT_FALSE(loud);
}

}  // namespace
}  // namespace engine
