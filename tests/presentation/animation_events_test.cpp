/*
 * Sends animation events by name to a spawned character and checks what its
 * AnimationEventController makes of them: relayed steps, hit positions, crawling hands and vomit.
 * Some tests send the message themselves, while the step test lets the animator play and raise it.
 * The last two leave the controller aside: one blends animator layer weights, the other wires a
 * sender, a listener, a blocker and an invoker on one object and records the order of their
 * signals.
 */
#include "content/art/character/clips.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "foundation/events/event_listener.h"
#include "foundation/scenes/screen_fader.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/animation/animation_event_sender.h"
#include "presentation/animation/animation_weight_controller.h"
#include "prison/escape/gravelock_controller.h"
#include "support/people_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class AnimationEventsTest : public support::PeopleTest {
protected:
    // The result tells whether the message was taken: the clips' events give true, an unknown name
    // gives false.
    bool Send(std::string_view name) { return events.GetObject().SendMessage(name); }

    const content::CharacterModel model = SpawnModel();
    // Refers into model, so model has to be declared, and thereby initialised, first.
    AnimationEventController& events = model.events;
};

TEST_F(AnimationEventsTest, EveryClipPlaysThroughOnAnybody) {
    // Those that reach for the player's tool too: inmates and mirror images play them without one.
    for (const auto* clips : {&content::MovementClips(), &content::DigClips(), &content::FightClips(),
                              &content::BehaviourClips(), &content::ExerciseClips()}) {
        for (const engine::ClipPtr& clip : *clips) {
            // The events are sent straight to the character without playing the clip, so a clip
            // that names an event nobody handles fails here by name.
            for (const auto& event : clip->Events())
                EXPECT_TRUE(Send(event.name)) << clip->Name() << ": " << event.name;
        }
    }
    EXPECT_FALSE(Send("Unknown"));
}

TEST_F(AnimationEventsTest, StepsAreRelayedOnlyWhenAskedFor) {
    std::vector<std::string> steps;
    events.onStep.Add([&](const std::string& foot) { steps.push_back(foot); });
    model.animator.SetMagnitude(1);
    RunFor(1);
    EXPECT_THAT(steps, testing::IsEmpty());
    // The character goes on moving as before and just the flag changes, so the silence of the
    // first second was the flag's doing.
    events.invokeStep = true;
    RunFor(1);
    // A foot may come down several times in a second, so both names are required but no count or
    // order.
    EXPECT_THAT(steps, testing::IsSupersetOf({"LeftFoot", "RightFoot"}));
}

TEST_F(AnimationEventsTest, HitsReportTheLimbThatLanded) {
    engine::Vector3 reported;
    events.onHit.Add([&](engine::Vector3 position) { reported = position; });
    // This event belongs to the class and the other to one controller, so each needs its own
    // listener, both writing to the same variable.
    AnimationEventController::onSlapped.Add([&](engine::Vector3 position) { reported = position; });
    for (const auto& [name, limb] : {std::pair{"OnHitR", events.rightHand},
                                     {"OnHitL", events.leftHand},
                                     {"OnHitFootR", events.rightFoot},
                                     {"OnHitFootL", events.leftFoot},
                                     {"OnSlapped", events.headPoint}}) {
        Send(name);
        // Exact equality works because no frame passes between the message and the check, so the
        // limb has not moved.
        EXPECT_EQ(reported, limb->Position()) << name;
    }
}

TEST_F(AnimationEventsTest, CrawlingHandsCountAboveHalfSpeed) {
    int hands = 0;
    events.onCrawlHandTrigger.Add([&] { ++hands; });
    // Half speed itself does not count, so the limit is exclusive. The damped call towards 0.6
    // below is enough for the next hand to count.
    model.animator.SetMagnitude(0.5f);
    Send("OnCrawlLeft");
    EXPECT_EQ(hands, 0);
    model.animator.SetMagnitudeDamp(0.6f, 1.0f, kFrame);
    Send("OnCrawlRight");
    EXPECT_EQ(hands, 1);
}

TEST_F(AnimationEventsTest, OnlyTheSickVomitAndOnlyOnceInThree) {
    // A draw of 0.3 lies below one third and would let the effect play, so the first silence comes
    // from the missing permission alone.
    engine::Random::SetSource([] { return 0.3; });
    Send("OnVomit");
    EXPECT_FALSE(events.vomitParticle->IsEmitting());
    events.SetCanPlayVomit(true);
    Send("OnVomit");
    EXPECT_TRUE(events.vomitParticle->IsEmitting());
    // Taking the permission away also stops particles already running, without waiting for a
    // frame.
    events.SetCanPlayVomit(false);
    EXPECT_FALSE(events.vomitParticle->IsEmitting());

    // Now the permission is there but 0.4 lies above one third, so the draw alone holds the effect
    // back.
    engine::Random::SetSource([] { return 0.4; });
    events.SetCanPlayVomit(true);
    Send("OnVomit");
    EXPECT_FALSE(events.vomitParticle->IsEmitting());
}

TEST_F(AnimationEventsTest, ANewBlendCancelsTheOldAndFaintLayersDropAtOnce) {
    auto& weights = engine::Assets::Create<AnimationWeightController>("Weights");
    // Two entries share the name Won, so one call drives layers 1 and 2 together. The first field
    // also shows in the checks below: the entries with true leave the animator's bool unset, the
    // one with false sets it.
    weights.pairs = {{true, "Won", 1}, {true, "Won", 2}, {false, "Lost", 3}};
    engine::Animator& animator = model.animator.Animator();
    weights.SetTriggerAndWeight(animator, "Won", 1, 7, 1);
    EXPECT_FALSE(animator.GetBool("Won"));
    RunFor(0.5f);
    const float halfway = animator.LayerWeight(1);
    EXPECT_GT(halfway, 0.4f);
    EXPECT_EQ(animator.LayerWeight(2), halfway);

    // Starting Lost stops the Won blend where it stands: half a second later layer 1 still has its
    // halfway weight.
    weights.SetTriggerAndWeight(animator, "Lost", 0.1f, 7, 0.04f);
    EXPECT_TRUE(animator.GetBool("Lost"));
    RunFor(0.5f);
    EXPECT_EQ(animator.LayerWeight(1), halfway);

    // Read back with no frame in between: the faint layer 3 is at zero already, while layer 1 has
    // not begun to move.
    weights.SetDefaultWeight(animator, 7, 1);
    EXPECT_EQ(animator.LayerWeight(3), 0);
    EXPECT_EQ(animator.LayerWeight(1), halfway);
}

TEST_F(AnimationEventsTest, AFailedEscapeBlocksTheEndSignalUntilTheScreenFades) {
    std::vector<std::string> signals;
    AnimationEventSender::OnBlocked.Add([&] { signals.push_back("blocked"); });
    engine::SceneObject& door = Build("Door", [&](engine::SceneObject& root) {
        auto& sender = root.AddComponent<AnimationEventSender>();
        auto& listener = root.AddComponent<VoidEventListener>();
        // Sender and listener must hold the same VoidEvent asset, or the listener would never hear
        // the end.
        listener.gameEvent = sender.OnAnimationEnd = engine::Assets::Create<VoidEvent>("End");
        listener.responseCallbacks.Add([&] { signals.push_back("end"); });
        root.AddComponent<AnimationEventBlocker>().animationEventSender = sender;
        auto& invoker = root.AddComponent<AnimationEventInvoker>();
        invoker.OnAnimationStart.Add([&] { signals.push_back("wired start"); });
        invoker.OnAnimationEnd.Add([&] { signals.push_back("wired end"); });
    });
    door.SendMessage("InvokeStartEvent");
    // From here until the screen has faded, the end event leads to one "blocked" and no "end". The
    // same message sent after OnPanelFaded gets through. The invoker's start and end are not held
    // back.
    GravelockController::OnEscapeFailed.Raise();
    door.SendMessage("InvokeVoidEvent");
    ScreenFader::OnPanelFaded.Raise();
    door.SendMessage("InvokeVoidEvent");
    door.SendMessage("InvokeEndEvent");
    EXPECT_THAT(signals, ElementsAre("wired start", "blocked", "end", "wired end"));
}

}  // namespace
}  // namespace game
