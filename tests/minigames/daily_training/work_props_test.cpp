/*
 * Drives the props around a training station frame by frame and reads the result back from
 * materials, animators, transforms and particles. Work reaches a prop either through direct
 * SetWorking and SetWorkSpeed calls, through a station property that passes them on to its list,
 * or from the player's own animator; sweat listens to the stamina event instead. The fixture's
 * animator controller makes swings and jabs observable by state name and by a counter. Components
 * are mostly added to inactive objects and wired before activation, so that they start with their
 * references in place.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/timers/timer_element.h"
#include "idle/characters/character_animator.h"
#include "minigames/daily_training/character_work_action_property.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/sweating_handler.h"
#include "minigames/daily_training/work_item_property.h"
#include "support/world_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using support::IsAt;

/// A prop's controller: it rests, swings while "IsWorking", and counts each "Anim" as a jab.
std::shared_ptr<engine::AnimatorController> PropController(int& jabs) {
    // The counter is held by reference and must outlive every animator that uses this controller.
    // A jab can start from any state, even at rest, so a stray "Anim" is counted although no work
    // is going on. After 0.05 s it falls through to "Swing", which returns to "Rest" by itself
    // when "IsWorking" is off.
    auto controller = engine::AnimatorController::Create();
    controller->AddBool("IsWorking");
    controller->AddFloat("WorkSpeed", 1);
    controller->AddInt("WorkIndex");
    controller->AddTrigger("Anim");
    auto& base = controller->Base();
    base.AddEmpty("Rest").To("Swing", {engine::when::Is("IsWorking")});
    base.AddEmpty("Swing").To("Rest", {engine::when::Not("IsWorking")});
    base.AddEmpty("Jab").OnEnter([&jabs](engine::Animator&) { ++jabs; }).After(0.05f, "Swing");
    base.FromAny("Jab", {engine::when::Is("Anim")});
    return controller;
}

// Gives each prop a controller of its own, while all of them add to the one jab counter.
class WorkPropsTest : public support::WorldTest {
protected:
    engine::Animator& PropAnimator(SceneObject& object) {
        return object.AddComponent<engine::Animator>(PropController(jabs));
    }

    int jabs = 0;
};

TEST_F(WorkPropsTest, ATextureStepsEveryFrameAndWrapsIntoOne) {
    struct Case {
        Vector2 offset, step, expected;
    };
    // Advance adds the step and keeps the fraction from 0 up to but not including 1. So 0.9 + 0.3
    // gives 0.2, a sum of exactly 1 gives 0, and negative sums wrap upwards: 0.1 - 2.3 = -2.2
    // gives 0.8.
    for (const Case& c :
         {Case{{0.9f, 0}, {0.3f, 0}, {0.2f, 0}}, Case{{-0.2f, 0}, {0, 0}, {0.8f, 0}},
          Case{{0.5f, 0.5f}, {0.5f, -0.7f}, {0, 0.8f}}, Case{{0.1f, 0.1f}, {-2.3f, 3.2f}, {0.8f, 0.3f}}}) {
        const Vector2 got = TextureOffsetSetter::Advance(c.offset, c.step);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.offset.x << " + " << c.step.x;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.offset.y << " + " << c.step.y;
    }

    SceneObject& belt = SceneObject::Create("Belt", false);
    auto& renderer = belt.AddComponent<engine::MeshRenderer>();
    renderer.SetMaterial(engine::MakeLitMaterial(), 0);
    // Two materials, so that the checks can tell the indexed one from its neighbour.
    renderer.SetMaterial(engine::MakeLitMaterial(), 1);
    auto& scroller = belt.AddComponent<TextureOffsetSetter>();
    scroller.meshRenderer = renderer;
    scroller.index = 1;
    scroller.speed = {0.3f, 0};
    belt.SetActive(true);

    // A scroller that was never told to work leaves the offset alone.
    Step(3);
    EXPECT_THAT(renderer.SharedMaterial(1)->textureOffset, testing::Eq(Vector2(0)));
    scroller.SetWorking(true);
    Step(3);
    // The speed is a step per frame, not per second: three frames of 0.3 make 0.9.
    EXPECT_NEAR(renderer.SharedMaterial(1)->textureOffset.x, 0.9f, 1e-5f);
    scroller.SetWorkSpeed(2.0f);
    Step();
    // The work speed multiplies the step: 0.9 + 2 * 0.3 = 1.5, which wraps to 0.5.
    EXPECT_NEAR(renderer.SharedMaterial(1)->textureOffset.x, 0.5f, 1e-5f);
    scroller.SetWorking(false);
    Step(5);
    // Stopping freezes the offset where it is and does not send it back to zero.
    EXPECT_NEAR(renderer.SharedMaterial(1)->textureOffset.x, 0.5f, 1e-5f);
    EXPECT_THAT(renderer.SharedMaterial(0)->textureOffset, testing::Eq(Vector2(0)));
}

TEST_F(WorkPropsTest, ASparringPartnerJabsAtRandomPausesOnlyWhileTheWorkGoesOn) {
    SceneObject& partner = SceneObject::Create("Partner", false);
    auto& handler = partner.AddComponent<FighterWorkHandler>();
    handler.animators = {PropAnimator(partner)};
    handler.timer = partner.AddComponent<TimerElement>();
    // The timer is switched off before the partner wakes, so any jab has to come from the handler
    // putting it to use.
    handler.timer->SetEnabled(false);
    partner.SetActive(true);
    Step();

    RunFor(3);
    EXPECT_EQ(jabs, 0);

    handler.SetWorking(true);
    handler.SetWorkSpeed(4);
    RunFor(10);
    // A pause lasts 1 to 1.7 s.
    EXPECT_GE(jabs, 5);
    // Ten seconds hold at least five whole pauses of 1.7 s (8.5 s) and at most ten of 1 s. The
    // bounds leave the random lengths free.
    EXPECT_LE(jabs, 10);
    EXPECT_TRUE(handler.animators[0]->GetBool(WorkItemAnimator::IsWorkingId));
    // The speed of 4 is not passed to the animator; the parameter keeps the 1 it was created with.
    EXPECT_FLOAT_EQ(handler.animators[0]->GetFloat(WorkItemAnimator::WorkSpeedId), 1);

    const int before = jabs;
    handler.SetWorking(false);
    // Longer than the longest pause, so a jab still pending at the stop would show up here.
    RunFor(5);
    EXPECT_EQ(jabs, before);
    EXPECT_FALSE(handler.animators[0]->GetBool(WorkItemAnimator::IsWorkingId));
    EXPECT_EQ(handler.animators[0]->StateName(), "Rest");
}

TEST_F(WorkPropsTest, APropThatFollowsThePlayerTakesHisUnclampedSpeed) {
    SceneObject& body = SceneObject::Create("Body", false);
    auto& character = body.AddComponent<CharacterAnimator>();
    character.animator = body.AddComponent<engine::Animator>();
    body.SetActive(true);
    // Set before any listener exists, so the prop can only learn it by asking when it is
    // activated.
    character.SetWorkSpeed(20);
    character.SetWorking(true);

    // Made after the player started: it picks up what he is doing.
    SceneObject& weights = SceneObject::Create("Weights", false);
    auto& prop = weights.AddComponent<PlayerWorkListener>();
    prop.animators = {PropAnimator(weights)};
    weights.SetActive(true);
    engine::Animator& animator = *prop.animators[0];
    EXPECT_TRUE(animator.GetBool(WorkItemAnimator::IsWorkingId));
    EXPECT_FLOAT_EQ(animator.GetFloat(WorkItemAnimator::WorkSpeedId), 20);

    character.SetWorkSpeed(0.05f);
    character.SetWorking(false);
    // No frame is stepped between the player's change and these checks: the listener passes it on
    // within the call. Both 20 and 0.05 arrive as given.
    EXPECT_FALSE(animator.GetBool(WorkItemAnimator::IsWorkingId));
    EXPECT_FLOAT_EQ(animator.GetFloat(WorkItemAnimator::WorkSpeedId), 0.05f);

    weights.SetActive(false);
    character.SetWorking(true);
    // An inactive prop no longer follows, so it keeps the "not working" it last heard although the
    // player works again.
    EXPECT_FALSE(animator.GetBool(WorkItemAnimator::IsWorkingId));
}

TEST_F(WorkPropsTest, TheJumpOntoAStationHappensOnlyWhereItIsAllowed) {
    engine::Transform& body = SceneObject::Create("Body").GetTransform();
    SceneObject& station = SceneObject::Create("Station");
    station.GetTransform().SetPosition({2, 0, 3});
    CharacterWorkActionProperty property;
    // With the station at (2, 0, 3), the snap point is at (2, 0, 2) in the world and the target at
    // (2, 0.8, 3).
    property.snap = station.AddChild("Snap", {0, 0, -1}).GetTransform();
    property.target = station.AddChild("Target", {0, 0.8f, 0}, {0, 270, 0}).GetTransform();
    int landed = 0;

    property.JumpTarget(body, [&] { ++landed; });
    RunFor(1);
    EXPECT_THAT(body.Position(), IsAt(0, 0, 0));
    // With jumping off, which is the default, the body stays put and the landing callback is
    // dropped, not called early.
    EXPECT_EQ(landed, 0);

    property.jumpEnabled = true;
    property.JumpTarget(body, [&] { ++landed; });
    RunFor(0.2f);
    // Part of the way through, the body is already above the target's 0.8: the path is an arc that
    // comes down onto the station.
    EXPECT_GT(body.Position().y, 0.8f);
    RunFor(0.3f);
    EXPECT_THAT(body.Position(), IsAt(2, 0.8f, 3));
    EXPECT_NEAR(body.EulerAngles().y, 270, 0.5f);
    EXPECT_EQ(landed, 1);

    // A jump that starts over a running one finishes that one first.
    property.JumpSnap(body, [&] { ++landed; });
    property.JumpTarget(body);
    // Checked without a frame in between: the second jump completes the first on the spot,
    // callback included. The second has no callback, so the count stays at 2 afterwards.
    EXPECT_EQ(landed, 2);
    RunFor(0.5f);
    EXPECT_THAT(body.Position(), IsAt(2, 0.8f, 3));

    // Lowering the points undoes a platform's lift.
    property.LoadOffset({5, 0.3f, 5});
    // Only the height of the offset counts. The snap point goes from (2, 0, 2) to (2, -0.3, 2),
    // and the 5s for x and z are ignored.
    EXPECT_THAT(property.SnapPosition(), IsAt(2, -0.3f, 2));
}

TEST_F(WorkPropsTest, TakingAStationReportsItsCameraOffsetAndLeavingStopsItsProps) {
    SceneObject& station = SceneObject::Create("Station");
    CharacterWorkActionProperty property;
    auto& prop = station.AddComponent<WorkItemAnimator>();
    prop.animators = {PropAnimator(station)};
    property.properties = {prop};
    property.useCustomOffset = true;
    property.customOffset = {0, 2, 6};
    std::vector<std::pair<bool, engine::Vector3>> reported;
    CharacterWorkActionProperty::OnCameraValueUpdated.Add(
        [&](bool custom, engine::Vector3 offset) { reported.emplace_back(custom, offset); });

    property.SetWorking(true);
    property.SetWorkSpeed(3);
    property.SetAction(true);
    // Of the three calls above, just one reports to the camera.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].first);
    EXPECT_THAT(reported[0].second, IsAt(0, 2, 6));
    EXPECT_TRUE(prop.animators[0]->GetBool(WorkItemAnimator::IsWorkingId));

    property.SetAction(false);
    // Leaving sends no second report. It clears the working flag without a SetWorking(false), and
    // the last speed stays in the animator.
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_FALSE(prop.animators[0]->GetBool(WorkItemAnimator::IsWorkingId));
    EXPECT_FLOAT_EQ(prop.animators[0]->GetFloat(WorkItemAnimator::WorkSpeedId), 3);
}

TEST_F(WorkPropsTest, SweatFollowsTheStaminaThroughItsCurves) {
    SceneObject& player = SceneObject::Create("Player", false);
    auto& body = player.AddComponent<engine::MeshRenderer>();
    body.SetMaterial(engine::MakeLitMaterial(), 0);
    body.SetMaterial(engine::MakeLitMaterial(), 1);
    auto& sweat = player.AddComponent<DailyQuestSweatingHandler>();
    sweat.sweatingParticle = player.AddChild("Drops").AddComponent<engine::ParticleSystem>();
    sweat.sweatingParticle->loop = true;
    sweat.rendererPairs = {{.renderer = body, .index = 1, .multiplier = 0.5f}};
    // Both curves take the stamina ratio, from 0 for exhausted to 1 for rested, and fall as it
    // rises.
    sweat.particleCurve = engine::Curve::Linear({{0, 1}, {1, 0}});
    sweat.materialCurve = engine::Curve::Linear({{0, 1}, {1, 0.2f}});
    player.SetActive(true);
    Step();

    // Rested: a little flush and no drops.
    EXPECT_TRUE(sweat.sweatingParticle->IsEmitting());
    EXPECT_FLOAT_EQ(sweat.sweatingParticle->rateOverTime, 0);
    // Before any event the handler acts as if the ratio were 1: the material curve gives 0.2, and
    // the pair's multiplier of 0.5 makes 0.1.
    EXPECT_FLOAT_EQ(body.SharedMaterial(1)->GetFloat(SweatingHandler::ShaderId), 0.1f);

    DailyQuestStaminaController::OnStaminaRatioChanged.Raise(0.25f);
    // At 0.25 the particle curve gives 0.75, which becomes 75 drops a second. The material curve
    // gives 1 - 0.25 * 0.8 = 0.8, halved to 0.4.
    EXPECT_FLOAT_EQ(sweat.sweatingParticle->rateOverTime, 75);
    EXPECT_FLOAT_EQ(body.SharedMaterial(1)->GetFloat(SweatingHandler::ShaderId), 0.4f);
    // The pair names index 1, so the other material never even receives the property.
    EXPECT_FALSE(body.SharedMaterial(0)->FindFloat(SweatingHandler::ShaderId));
    RunFor(1);
    EXPECT_GT(sweat.sweatingParticle->ParticleCount(), 40);

    Destroy(player);
    Step();
    // The event is static and outlives the player. A handler still subscribed would be called here
    // with its renderer and particles gone, so getting through this line is the check.
    DailyQuestStaminaController::OnStaminaRatioChanged.Raise(0.5f);
}

}  // namespace
}  // namespace game
