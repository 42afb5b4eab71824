/*
 * Runs tweens, sequences and easing curves against a simulated clock and checks where they leave
 * one transform and which callbacks they call. Callbacks append to a shared list of notes, so its
 * contents prove both what ran and in which order. Time passes only in RunFor or Step, while
 * applying a start value or completing a tween takes effect at once. The easing test at the end
 * needs no world and samples the curves directly.
 */
#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;

class TweenTest : public support::WorldTest {
protected:
    // The text is captured by copy, but the fixture by pointer, so the fixture must outlive the
    // tween that holds the callback.
    Tween::Callback Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Transform& body = SceneObject::Create("Body").GetTransform();
    std::vector<std::string> notes;
};

TEST_F(TweenTest, WaitsOutItsDelayThenEasesOutFromWhereTheTargetIs) {
    const Tween move = tween::MoveX(body, 10, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
    RunFor(0.4f);
    // The start value is read when the delay ends, not when the tween is made. The body therefore
    // runs from 2 to 10, and half-way the default ease has covered three quarters: 2 + 0.75 * 8 =
    // 8.
    body.SetPosition({2, 3, 0});
    EXPECT_THAT(notes, ElementsAre());
    RunFor(0.6f);
    EXPECT_THAT(body.Position(), IsAt(8, 3, 0));
    RunFor(0.5f);
    EXPECT_EQ(body.Position().x, 10);
    EXPECT_THAT(notes, ElementsAre("start", "complete"));
    EXPECT_FALSE(move);
}

TEST_F(TweenTest, FromValuesApplyAtOnceAndYoyoLoopsComeBack) {
    tween::Scale(body, 3, 0.5f).From(1.5f).Delay(1).Loops(2, Loop::Yoyo);
    EXPECT_THAT(body.LocalScale(), IsAt(1.5f, 1.5f, 1.5f));
    RunFor(1.5f);
    EXPECT_THAT(body.LocalScale(), IsAt(3, 3, 3));
    RunFor(1);
    EXPECT_THAT(body.LocalScale(), IsAt(1.5f, 1.5f, 1.5f));
}

TEST_F(TweenTest, KilledInItsOwnLastUpdateItNeverCompletes) {
    // With a duration of zero the first update is also the last. It comes before completion, so a
    // kill made there still holds back OnComplete.
    tween::Move(body, kUp, 0).Id("lift").OnUpdate([] { tween::Kill("lift"); }).OnComplete(Note("killed"));
    tween::Move(body, kUp, 0).Id("drop").OnComplete([this] {
        tween::Kill("drop");
        // The callback goes on using its captured pointer after its own tween was killed and a
        // hundred were added, so the stored callable has to survive both.
        for (int i = 0; i < 100; ++i) tween::Move(body, kZero, 0.1f);
        tween::DelayedCall(nullptr, 0.1f, Note("chained"));
    });
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("chained"));
}

TEST_F(TweenTest, KillsAndCompletesByIdOrTarget) {
    tween::MoveX(body, 1, 5).Id(body).OnComplete(Note("x"));
    tween::MoveY(body, 2, 5).Delay(3).Id({body, "y"}).OnComplete(Note("y"));
    tween::MoveZ(body, 3, 5).OnComplete(Note("z"));
    // This matches whole ids: it takes the x tween, but neither y, whose id is a pair, nor z,
    // which has none. Completing y then jumps to 2 even though its delay has not passed.
    tween::Kill(body);
    tween::Complete({body, "y"});
    tween::CompleteSilentlyOf(body);
    EXPECT_THAT(body.Position(), IsAt(0, 2, 3));
    RunFor(10);
    EXPECT_THAT(notes, ElementsAre("y"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndSkipsADeadOwnersCallback) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    tween::Move(doomed.GetTransform(), kUp, 1).OnComplete(Note("target"));
    tween::DelayedCall(&doomed, 1, Note("delayed"));
    tween::Move(body, kUp, 1).OnComplete(&doomed, Note("owner"));
    Destroy(doomed, 0.5f);
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_THAT(body.Position(), IsAt(0, 1, 0));
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhilePaused) {
    Time::SetScale(0);
    tween::Move(body, kUp, 0.1f).OnComplete(Note("scaled"));
    tween::DelayedCall(nullptr, 0.5f, Note("real"));
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("real"));
}

Routine NoteFrameAfter(Wait wait, int64_t* frame) {
    co_await wait;
    *frame = Time::Frame();
}

TEST_F(TweenTest, EndsInTheSameFrameAsAWaitOfEqualLength) {
    for (float seconds : {0.0f, 0.05f, 0.1f, 0.25f, 0.3f, 0.7f, 1.0f, 2.5f}) {
        int64_t waited = 0, tweened = 0, awaited = 0;
        const Tween move = tween::Move(body, kUp, seconds).OnComplete([&] { tweened = Time::Frame(); });
        body.StartRoutine(NoteFrameAfter(Seconds(seconds), &waited));
        body.StartRoutine(NoteFrameAfter(move.operator co_await(), &awaited));
        // The callback and both routines write to locals of this pass, so the run must outlast the
        // longest wait, 2.5 s.
        RunFor(3);
        EXPECT_GT(waited, 0);
        EXPECT_EQ(tweened, waited) << seconds;
        EXPECT_EQ(awaited, waited) << seconds;
    }
}

TEST_F(TweenTest, SequencePlaysInOrderLoopsAndStopsWhenACallbackKillsIt) {
    const Sequence sequence = tween::NewSequence();
    sequence.Append(tween::MoveX(body, 4, 1).Ease(Ease::Linear))
        .Join(tween::MoveY(body, 2, 0.5f))
        .AppendCallback(nullptr, Note("middle"))
        .AppendInterval(0.5f)
        .Append(tween::MoveX(body, 0, 0.5f).Ease(Ease::Linear))
        .InsertCallback(0, nullptr, Note("first"))
        .Loops(3);
    // A loop lasts 2 s: x goes out until 1, rests until 1.5 and is back at 2, while y joins at 0.
    // At 1.75 x has returned half-way to 2, and at 2.25 the second loop has brought it to 1.
    RunFor(0.5f);
    EXPECT_THAT(body.Position(), IsAt(2, 2, 0));
    RunFor(1.25f);
    EXPECT_THAT(body.Position(), IsAt(2, 2, 0));
    RunFor(0.5f);
    EXPECT_NEAR(body.Position().x, 1, 1e-3f);
    sequence.Complete();
    EXPECT_THAT(notes, ElementsAre("first", "middle", "first", "middle", "first", "middle"));

    notes.clear();
    const Sequence cut = tween::NewSequence();
    cut.AppendCallback(nullptr, [cut] { cut.Kill(); })
        .AppendCallback(nullptr, Note("late"))
        .OnComplete(Note("complete"));
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, LocalJumpFollowsItsParent) {
    Transform& item = body.GetObject().AddChild("Item", {4, 0, 0}).GetTransform();
    tween::LocalJump(item, kZero, 2, 1, 1);
    RunFor(0.5f);
    body.SetPosition({0, 0, 10});
    // Half-way along, x has gone from 4 to 2 and the jump is at its full height of 2. The z of 10
    // comes from the parent alone.
    EXPECT_THAT(item.Position(), IsAt(2, 2, 10));
    RunFor(0.5f);
    EXPECT_THAT(item.Position(), IsAt(0, 0, 10));
}

TEST_F(TweenTest, RotatesTheShortWayUnlessAskedToGoBeyond) {
    body.SetEulerAngles({0, 350, 0});
    tween::Rotate(body, {0, 30, 0}, 1).Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(body.EulerAngles().y, 10, 0.01f);
    RunFor(0.5f);
    // The target is not reduced to 30, which would mean no turn at all: from 30 to 390 is a full
    // circle, and half of it ends at 210.
    tween::Rotate(body, {0, 390, 0}, 1, Turn::Beyond360).Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(body.EulerAngles().y, 210, 0.01f);
}

TEST_F(TweenTest, PunchAndShakeMoveAndEndWhereTheyBegan) {
    tween::PunchScale(body, kOne * 0.3f, 0.5f);
    tween::ShakePosition(body, 0.5f, kOne);
    Step(2);
    EXPECT_GT(body.LocalScale().x, 1.2f);
    EXPECT_GT(Length(body.Position()), 0.1f);
    RunFor(1);
    EXPECT_EQ(body.LocalScale(), kOne);
    EXPECT_EQ(body.Position(), kZero);
}

TEST_F(TweenTest, AThrowingSetterIsOneFaultAndEndsOnlyThatTween) {
    // Reading through an empty reference throws. The tween would call its setter for a whole
    // second, so a single fault shows that the first throw ended it.
    tween::Between(nullptr, 0, 1, 1, [](float) { Ref<Transform>()->Position(); });
    tween::Move(body, kUp, 1).OnComplete(Note("complete"));
    RunFor(1);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, ATweenThatCompletesItselfFromItsUpdateCompletesOnce) {
    tween::MoveX(body, 10, 1).OnUpdate([this] { tween::CompleteOf(body); }).OnComplete(Note("complete"));
    Step(2);
    EXPECT_THAT(body.Position(), IsAt(10, 0, 0));
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, ASequenceThreeDeepPlaysToItsEnd) {
    const Sequence inner = tween::NewSequence(&body).Append(tween::MoveX(body, 10, 1));
    const Sequence middle = tween::NewSequence(&body).Append(inner);
    tween::NewSequence(&body).Append(middle);
    RunFor(1.1f);
    EXPECT_THAT(body.Position(), IsAt(10, 0, 0));
}

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            ASSERT_NEAR(value, last, 0.05f) << "ease " << ease << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

}  // namespace
}  // namespace engine
