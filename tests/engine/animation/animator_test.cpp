/*
 * Checks the animator on a small model with an arm and a leg, whose positions show which clip
 * plays and how strongly. Each test fills the controller with states and parameters, starts it and
 * then moves time on, either by an exact Advance or by whole frames of the world. Clip events
 * travel as messages to a log on the same object, which keeps their order. Most expected figures
 * are plain blends of the held values.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace when;

// Writes each message down as its name followed by its argument, so a step event with Left reads
// stepLeft. The callback runs while the animator is still sending, which lets a test swap the
// controller or destroy the object at that point.
class EventLog : public Component {
public:
    std::vector<std::string> heard;
    std::function<void()> onHeard;

private:
    bool OnMessage(std::string_view name, const std::string& argument) override {
        heard.push_back(std::string(name) + argument);
        if (onHeard) onHeard();
        return true;
    }
};

/// Holds the arm at one x and the leg at the same y.
ClipPtr Hold(std::string name, float at, Playback playback = Playback::Loop) {
    return AnimationClip(std::move(name), 1, playback)
        .Move("Arm", {{0, {at, 0, 0}}})
        .Move("Leg", {{0, {0, at, 0}}})
        .Share();
}

// The events are added out of order, so hearing them as start, step and end shows that time
// decides and not the order of adding.
ClipPtr Marked(Playback playback) {
    return AnimationClip("Marked", 1, playback).Event(1, "end").Event(0, "start").Event(0.5f, "step", "Left").Share();
}

class AnimatorTest : public support::WorldTest {
protected:
    void Start() { animator.SetController(controller); }

    SceneObject& model = SceneObject::Create("Model");
    Transform& arm = model.AddChild("Chest").AddChild("Arm").GetTransform();
    // The leg starts off the origin, so that a test can tell its own position from a zeroed one.
    Transform& leg = model.AddChild("Leg", {0, -1, 0}).GetTransform();
    Animator& animator = model.AddComponent<Animator>();
    EventLog& log = model.AddComponent<EventLog>();
    std::shared_ptr<AnimatorController> controller = AnimatorController::Create();
    // Refers into the controller, so that must be declared, and thus created, first.
    AnimatorLayer& base = controller->Base();
};

TEST_F(AnimatorTest, DrivesEveryKindOfTrackAndHoldsTheLastKeys) {
    // Static, because the two property functions capture nothing.
    static float glow = 0;
    const FloatProperty glowing{[](SceneObject&) { return glow; }, [](SceneObject&, float value) { glow = value; }};
    Transform& hand = arm.GetObject().AddChild("Hand", kForward).GetTransform();
    base.Add(AnimationClip("All", 2)
                 .Turn("Arm", {{0, kZero}, {2, {0, 540, 0}}})
                 .Rotate("Leg", {{0, Euler(0, 170, 0)}, {2, Euler(0, -170, 0)}})
                 .Scale("Leg", {{0, kOne}, {2, kOne * 5.0f, Ease::InQuad}})
                 .Activate("Leg", {{0, true}, {1.5f, false}})
                 .Float("", glowing, {{0.5f, 2}, {1.5f, 4}})
                 .Move("Missing", {{0, kOne}})
                 .Share());
    Start();

    animator.Advance(1);
    // Half of 540 degrees is 270, which swings the hand from forward to the left. A turn by the
    // shortest way would have gone only 90 degrees and ended on the right.
    EXPECT_THAT(hand.Position(), IsAt(-1, 0, 0));
    // From 170 to -170 the rotation takes the short way through 180, so the leg faces backwards
    // halfway and not forwards.
    EXPECT_THAT(leg.Forward(), IsAt(0, 0, -1));
    // Quadratic easing gives 0.5 * 0.5 = 0.25 of the way from 1 to 5, which is 2.
    EXPECT_THAT(leg.LocalScale(), IsAt(2, 2, 2));
    EXPECT_TRUE(leg.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(glow, 3);

    // The other tracks must carry on when the target of one is destroyed in mid-play.
    Destroy(arm.GetObject());
    RunFor(3);
    EXPECT_FALSE(leg.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(glow, 4);
}

TEST_F(AnimatorTest, SendsEachEventOncePerPassWhateverTheFrameLengthAndSpeed) {
    controller->AddFloat("Speed", 1);
    base.Add(Marked(Playback::Loop)).SpeedFrom("Speed");
    for (const float speed : {0.2f, 1.0f, 2.5f, 8.0f, 10.0f}) {
        for (const float frame : {1 / 60.0f, 0.25f, 0.5f, 0.7f, 3.25f}) {
            Start();
            animator.SetFloat("Speed", speed);
            log.heard.clear();
            // Dividing by the speed makes each run 3.25 passes long, with the last frame cut to
            // fit. That gives starts at 0, 1, 2 and 3 but three steps and ends, as the next step
            // would come at 3.5.
            for (float left = 3.25f / speed; left > 0; left -= frame) animator.Advance(std::min(frame, left));
            animator.Advance(0);
            EXPECT_THAT(log.heard, ElementsAre("start", "stepLeft", "end", "start", "stepLeft", "end", "start",
                                               "stepLeft", "end", "start"))
                << "speed " << speed << ", frame " << frame;
        }
    }
}

TEST_F(AnimatorTest, SendsEventsInReverseWhenPlayingBackwards) {
    controller->AddFloat("Speed", 1);
    base.Add(Marked(Playback::Loop)).SpeedFrom("Speed");
    Start();
    animator.Advance(0.75f);
    log.heard.clear();
    animator.SetFloat("Speed", -2);
    // Moves by -2 * 0.5 = -1 pass, from 0.75 to -0.25. On the way it meets the step at 0.5, the
    // start at 0 and, after wrapping round, the end at 1.
    animator.Advance(0.5f);
    EXPECT_THAT(log.heard, ElementsAre("stepLeft", "start", "end"));
}

TEST_F(AnimatorTest, AOneShotSendsItsLastEventBeforeItLeavesAndCanBeReplayed) {
    base.Add(Hold("Idle", 0));
    base.Add(Marked(Playback::Once)).After(1, "Idle");
    Start();
    for (int play = 0; play < 2; ++play) {
        log.heard.clear();
        animator.CrossFade("Marked", 0.2f);
        // One advance runs far past the clip's end, so the events and the move to Idle all fall
        // into the same frame.
        animator.Advance(5);
        RunFor(1);
        EXPECT_THAT(log.heard, ElementsAre("start", "stepLeft", "end"));
        EXPECT_EQ(animator.StateName(), "Idle");
    }
}

TEST_F(AnimatorTest, StatesThatAreLeftSilentOrUnweightedSendNothing) {
    base.Add(Marked(Playback::Loop));
    base.Add("Quiet", Marked(Playback::Loop)).Silent();
    controller->AddLayer("Unseen").Add(Marked(Playback::Loop));
    Start();
    // Stops just short of the step at 0.5, which the state would reach during the fade if it were
    // still allowed to send.
    animator.Advance(0.4f);
    log.heard.clear();
    animator.CrossFade("Quiet", 0.5f);
    RunFor(2);
    EXPECT_THAT(log.heard, IsEmpty());
}

TEST_F(AnimatorTest, AnEventMaySwapTheControllerOrDestroyTheObject) {
    animator.SetController(AnimatorController::Playing(Marked(Playback::Once)));
    log.onHeard = [&] { animator.SetController(AnimatorController::Playing(Hold("Other", 3))); };
    // The whole clip passes in one advance. The controller is swapped at the first event, yet the
    // other two are still delivered.
    animator.Advance(1);
    Step();
    EXPECT_THAT(log.heard, ElementsAre("start", "stepLeft", "end"));
    EXPECT_THAT(arm.LocalPosition(), IsAt(3, 0, 0));

    const Ref<SceneObject> object = model;
    // The object goes away while its animator is sending, and the weak reference is what can still
    // be asked afterwards.
    log.onHeard = [&] { Destroy(model); };
    animator.SetController(AnimatorController::Playing(Marked(Playback::Once)));
    Step(2);
    EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, TakesTransitionsOnEveryKindOfParameter) {
    controller->AddBool("Armed");
    controller->AddInt("Tool");
    controller->AddFloat("Speed");
    controller->AddTrigger("Hit");
    int entries = 0;
    base.Add(Hold("Idle", 0)).To("Drill", {Is("Armed"), Equals("Tool", 2)});
    base.Add(Hold("Drill", 1)).To("Run", {Above("Speed", 0.5f)});
    base.Add(Hold("Run", 2)).To("Hurt", {Is("Hit")});
    base.Add(Hold("Hurt", 3, Playback::Once)).After(1, "Run").OnEnter([&](Animator&) { ++entries; });
    Start();

    // Idle has no use for this trigger. It has to stay set until Run is reached and then be used
    // up there.
    animator.SetTrigger("Hit");
    animator.SetBool("Armed", true);
    // Unknown parameters, states and layers are ignored. Armed alone is not enough either, since
    // Drill also asks for Tool to be 2.
    animator.SetBool("Unknown", true);
    animator.CrossFade("Unknown", 0.1f);
    animator.SetLayerWeight(7, 1);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetInt(HashName("Tool"), 2);
    animator.SetFloat("Speed", 1, 0.5f, 0.1f);
    Step();
    EXPECT_EQ(animator.StateName(), "Drill") << "a damped value gets there by steps";

    for (int i = 0; i < 5; ++i) animator.SetFloat("Speed", 1, 0.5f, 0.1f);
    // The damped speed is past 0.5 by now, and this single step leads from Drill through Run to
    // Hurt.
    Step();
    EXPECT_EQ(animator.StateName(), "Hurt") << "the trigger waited to be used";
    RunFor(3);
    EXPECT_EQ(animator.StateName(), "Run");
    EXPECT_EQ(entries, 1);
}

TEST_F(AnimatorTest, OneTriggerReachesEveryLayerAndOnlyTriggersRestartAState) {
    controller->AddTrigger("Swing");
    controller->AddBool("Down");
    for (AnimatorLayer* layer : {&base, &controller->AddLayer("Upper")}) {
        layer->AddEmpty("Empty");
        layer->Add(Hold("Swing", 1, Playback::Once));
        layer->Add(Hold("Fall", 2, Playback::Once));
        layer->FromAny("Swing", {Is("Swing")}).FromAny("Fall", {Is("Down")});
    }
    Start();
    for (int swing = 0; swing < 2; ++swing) {
        animator.SetTrigger("Swing");
        RunFor(0.5f);
        EXPECT_EQ(animator.StateName(1), "Swing");
        // Half a second after the second trigger the state is again at 0.5. Without a restart it
        // would have reached 1.
        EXPECT_NEAR(animator.StatePasses(0), 0.5f, 0.02f);
    }
    animator.SetBool("Down", true);
    RunFor(0.5f);
    // Down stays true all the while. If it restarted Fall in each frame, the state would hardly
    // leave 0.
    EXPECT_NEAR(animator.StatePasses(), 0.5f, 0.02f);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeverJumps) {
    for (const auto& [name, at] : {std::pair{"A", 0.0f}, {"B", 10.0f}, {"C", -10.0f}}) base.Add(Hold(name, at));
    Start();
    animator.CrossFade("B", 1);
    animator.Advance(0.5f);
    EXPECT_THAT(arm.LocalPosition(), IsAt(5, 0, 0));

    // This fade has to start from the blended 5 and not from B's 10. The 15 units down to -10,
    // spread over about 60 steps, average 0.25 a step, while a jump to 10 would be 5 at once.
    animator.CrossFade("C", 1);
    for (int frame = 0; frame < 61; ++frame) {
        const Vector3 before = arm.LocalPosition();
        Step();
        ASSERT_LT(Distance(before, arm.LocalPosition()), 0.6f);
    }
    EXPECT_THAT(arm.LocalPosition(), IsAt(-10, 0, 0));
}

TEST_F(AnimatorTest, BlendsClipsInStepAndSendsOnlyTheStrongerOnesEvents) {
    // Each gait sends its own name halfway through, so the log tells whose events were let
    // through.
    const auto gait = [](const char* name, float length, float at) {
        return AnimationClip(name, length, Playback::Loop)
            .Move("Arm", {{0, {at, 0, 0}}})
            .Event(length / 2, name)
            .Share();
    };
    controller->AddFloat("Magnitude");
    base.AddBlend("Move", "Magnitude", {{0, Hold("Idle", 0)}, {0.5f, gait("walk", 1, 2)}, {1, gait("run", 0.5f, 6)}});
    Start();
    animator.SetFloat("Magnitude", 0.875f);
    animator.Advance(1);
    // 0.875 lies three quarters of the way from walk at 0.5 to run at 1, so the arm is at 0.25 * 2
    // + 0.75 * 6 = 5.
    EXPECT_THAT(arm.LocalPosition(), IsAt(5, 0, 0));
    EXPECT_THAT(log.heard, ElementsAre("run", "run"));

    animator.SetFloat("Magnitude", 4);
    Step();
    // A magnitude above the last threshold is held at that clip.
    EXPECT_THAT(arm.LocalPosition(), IsAt(6, 0, 0));
}

TEST_F(AnimatorTest, LayersCoverThoseBelowByWeightAndMask) {
    base.Add(Hold("Idle", 2));
    AnimatorLayer& upper = controller->AddLayer("Upper", 0, {"Arm"});
    upper.Add(Hold("Wave", 10));
    upper.AddEmpty("Empty");
    Start();
    animator.SetLayerWeight(1, 0.25f);
    animator.SetLayerWeight(0, 0);
    Step();
    // The upper layer covers a quarter of the way from 2 to 10, which is 4. The weight of 0 set
    // for the base layer has no effect.
    EXPECT_THAT(arm.LocalPosition(), IsAt(4, 0, 0));
    // The mask names just the arm, so Wave does not reach the leg.
    EXPECT_THAT(leg.LocalPosition(), IsAt(0, 2, 0));

    animator.Play("Empty");
    Step();
    EXPECT_THAT(arm.LocalPosition(), IsAt(2, 0, 0));
}

TEST_F(AnimatorTest, GivesBackWhatNoClipDrivesAndThenLeavesItAlone) {
    base.Add(Hold("Lift", 2));
    base.AddEmpty("Empty");
    Start();
    Step();
    animator.Play("Empty");
    Step();
    // Lift had the leg at 2. Once no clip drives it, it returns to the place it had before the
    // animator took over.
    EXPECT_THAT(leg.LocalPosition(), IsAt(0, -1, 0));
    // That return happens once: a position set by other code afterwards must not be overwritten in
    // the next frame.
    leg.SetLocalPosition(kOne);
    Step();
    EXPECT_THAT(leg.LocalPosition(), IsAt(1, 1, 1));
}

TEST_F(AnimatorTest, HoldsItsPoseWhileDisabledOrStoppedAndRestartsWhenEnabled) {
    // The arm moves one unit a second, so its x reads as the seconds played.
    base.Add(AnimationClip("Slide", 10).Move("Arm", {{0, kZero}, {10, {10, 0, 0}}}).Share());
    Start();
    RunFor(2);
    animator.SetEnabled(false);
    RunFor(1);
    EXPECT_THAT(arm.LocalPosition(), IsAt(2, 0, 0, 0.02f));

    animator.SetEnabled(true);
    // Enabling starts the clip from 0 again, so x is 1 here and not 3. The second at time scale 0
    // adds nothing until the animator is switched to real time.
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(arm.LocalPosition(), IsAt(1, 0, 0, 0.02f));
    animator.useRealTime = true;
    RunFor(1);
    EXPECT_THAT(arm.LocalPosition(), IsAt(2, 0, 0, 0.02f));
}

}  // namespace
}  // namespace engine
