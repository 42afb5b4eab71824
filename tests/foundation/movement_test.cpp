/*
 * Moves objects over a small floor and records callbacks as words in one string, so that a single
 * comparison checks which callbacks ran, in what order and how often. The first cases drive a
 * NavmeshMovementController with an agent, another watches its agent through the animator
 * magnitude setter, and the last sends plain transforms on KTween flights without navigation.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "foundation/managers/game_manager.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "foundation/timers/k_tween.h"
#include "support/world_test.h"

namespace game {
namespace {

using support::IsAt;

// The slab is 1 thick and centred at -0.5, so its top lies at height 0, and it reaches 10 units
// each way from the origin. Targets must stay within that range to be walkable.
class MovementTest : public support::WorldTest {
protected:
    MovementTest() {
        Build("Floor", [](engine::SceneObject& floor) {
            floor.AddComponent<engine::NavSurface>();
            floor.AddChild("Slab", {0, -0.5f, 0}).AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        });
        walker = Spawn<NavmeshMovementController>([](NavmeshMovementController& authored) {
            authored.agent = authored.GetObject().AddComponent<engine::NavAgent>();
        });
    }

    // The callbacks write into the fixture, so the text in notes grows across calls until a case
    // empties it.
    NavmeshMovementData WalkTo(float x, float delay = 0) {
        return {.position = {x, 0, 0},
                .onReached = [this] { notes += "reached "; },
                .delay = delay,
                .onMovementStarted = [this] { notes += "started "; }};
    }

    engine::Ref<NavmeshMovementController> walker;
    std::string notes;
};

TEST_F(MovementTest, ANearPointIsReachedInsideTheCallAndAFarOneIsSnappedOnto) {
    walker->MoveTo(WalkTo(0.44f));
    // No step has run: 0.44 is near enough to count as arrived, and both callbacks fire inside
    // MoveTo. Emptying the text here lets the next walk be judged alone.
    EXPECT_EQ(std::exchange(notes, {}), "started reached ");

    walker->config.snapType = SnapType::Tween;
    walker->MoveTo(WalkTo(5, 0.5f));
    RunFor(0.4f);
    // Even the start callback waits for the delay of 0.5 seconds.
    EXPECT_EQ(notes, "");
    ASSERT_TRUE(RunUntil([&] { return notes == "started reached "; }));
    EXPECT_THAT(walker->GetTransform().Position(), IsAt(5, 0, 0, 0.05f));
}

TEST_F(MovementTest, ClearingStopsAWalkThatAnInstantArrivalStarted) {
    // The outer target is where the walker already stands, so onReached runs inside this call and
    // queues the second walk from there. ClearAllMovements must catch that nested walk as well,
    // before its delay ends.
    walker->MoveTo({.position = {}, .onReached = [&] { walker->MoveTo(WalkTo(5, 0.5f)); }});
    walker->ClearAllMovements();
    RunFor(3);
    EXPECT_EQ(notes, "");
}

TEST_F(MovementTest, MovingIsReportedAtStartAndStopEvenAfterASpeedOfZero) {
    auto& setter = Spawn<AnimatorMagnitudeSetterUpdated>();
    setter.onMovementStateChanged.Add([&] { notes += setter.IsMovementActive() ? "moving " : "still "; });
    setter.Init(Spawn<engine::Animator>(), walker->agent);
    // Five steps at speed zero must add no report and must not spoil the later one. The walk of 4
    // units at speed 3 then takes under two seconds, well inside the four allowed.
    walker->SetSpeed(0);
    Step(5);
    walker->SetSpeed(3);
    walker->MoveTo({.position = {4, 0, 0}});
    RunFor(4);
    EXPECT_EQ(notes, "moving still ");
}

TEST_F(MovementTest, FlightsLandOnAMovingTargetAndEndSilentlyWithTheirObject) {
    Spawn<GameManager>();
    const auto place = [](float x) -> engine::Transform& {
        return engine::Scenes::Active().Add("Item", {x, 0, 0}).GetTransform();
    };
    engine::Transform &target = place(4), &jumper = place(0), &wanderer = place(-3), &doomed = place(0);
    KTween::DoGlobalJump(jumper, target, 1, 2, [&] { notes += "landed "; });
    KTween::DoPerlinMove(wanderer, target, 1.5f, 3, 2, [&] { notes += "arrived "; });
    KTween::DoPerlinMove(doomed, target, 1, 3, 2, [&] { notes += "lost "; });
    RunFor(0.5f);
    // Half of the one-second jump is over: x is halfway from 0 to 4, and y is at the peak height
    // of 2.
    EXPECT_THAT(jumper.Position(), IsAt(2, 2, 0));
    engine::Destroy(doomed.GetObject());
    // The target moves in mid-flight, so landing at the old place would fail the position checks
    // below.
    target.SetPosition({0, 0, 6});
    RunFor(6);
    // The destroyed object must not report an arrival, hence no "lost".
    EXPECT_EQ(notes, "landed arrived ");
    EXPECT_THAT(jumper.Position(), IsAt(0, 0, 6, 0.2f));
    EXPECT_THAT(wanderer.Position(), IsAt(0, 0, 6, 0.6f));
}

}  // namespace
}  // namespace game
