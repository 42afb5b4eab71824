/*
 * Checks a reward that walks from a registered start point to its place, and a part that spins
 * into its pose when switched on. The walking tests build a reward by hand on a floor, show and
 * hide it directly, and read the position of the walker inside it. A start point is matched by the
 * reward's id and is registered before the reward is built.
 */
#include "content/economy/upgrades.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/moving_reward_item.h"
#include "shop/rewards/world/moving_reward_point.h"
#include "shop/rewards/world/npc_mover.h"
#include "shop/rewards/world/reward_rotation_setter.h"
#include "shop/rewards/world/scale_display.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::Vector3;

// The two places are about 8.2 units apart, so at speed 6 the walk takes at least 1.4 seconds
// after the start delay, well within the 8 seconds the test allows.
constexpr Vector3 kPlace{4, 0, 0};
constexpr Vector3 kStart{-4, 0, 2};

/// A walking reward whose shows the test calls, standing on its own at kPlace.
class TestWalker : public MovingRewardItem {
public:
    void Show(bool state) { SetShow(state, false); }

protected:
    void UpdateVisuals() override {}
};

class WalkingRewardTest : public support::PeopleTest {
protected:
    WalkingRewardTest() { AddFloor(); }

    // Nests the reward, its body, the shown panel and the walker. Each child starts at its
    // parent's origin, so a walker at local zero stands exactly at the reward's place.
    TestWalker& Walker(const char* id) {
        return Place(kPlace, [&](engine::SceneObject& object) -> TestWalker& {
            auto& item = object.AddComponent<TestWalker>();
            item.idHolder = content::Id(id);
            item.baseRefs = object.AddComponent<RewardBaseRefs>();
            engine::SceneObject& body = object.AddChild("Body");
            item.worldRefs = body.AddComponent<RewardWorldRefs>();
            auto& display = body.AddComponent<ScaleDisplay>();
            display.panel = body.AddChild("Shown");
            item.worldRefs->scaleDisplay = display;
            engine::SceneObject& walker = display.panel->AddChild("Walker");
            auto& agent = walker.AddComponent<engine::NavAgent>();
            agent.speed = 6;
            // Off from the start; the agent is expected to be off again once the walker rests.
            agent.SetEnabled(false);
            auto& movement = walker.AddComponent<NavmeshMovementController>();
            movement.agent = agent;
            auto& mover = walker.AddComponent<NpcMover>();
            mover.navmeshMovement = movement;
            mover.rotationAxis = {0, 90, 0};
            item.npcMover = mover;
            return item;
        });
    }

    // The transform of the moving walker, not of the child object named "Body".
    static engine::Transform& Body(TestWalker& item) { return item.npcMover->GetTransform(); }
};

// The walker keeps to its start point while it waits to set off, walks to the reward, and rests there turned as
// authored, with its agent off. It walks on the first show of the run only, unless it always walks.
TEST_F(WalkingRewardTest, AWalkerComesInFromItsStartOnTheFirstShowOnly) {
    MovingRewardPointHelper::AddPoint("walker_test", kStart);
    TestWalker& item = Walker("walker_test");
    Step();

    item.Show(true);
    EXPECT_TRUE(item.IsMoving());
    // A walk under way is not counted yet, whereas a show in place counts at once.
    EXPECT_EQ(item.MoveCount(), 0);
    // Stops just short of the delay, the last moment at which the walker must not have left.
    RunFor(NpcMover::kStartDelay - 0.1f);
    EXPECT_THAT(Body(item).Position(), support::IsNear(kStart, 0.01f)) << "held at the start while it waits";
    ASSERT_TRUE(RunUntil([&] { return !item.IsMoving(); }, 8));
    EXPECT_THAT(Body(item).LocalPosition(), support::IsNear(engine::kZero, 0.01f));
    EXPECT_THAT(Body(item).LocalEulerAngles(), support::IsNear(Vector3(0, 90, 0), 0.1f));
    EXPECT_FALSE(item.npcMover->navmeshMovement->agent->Enabled());
    EXPECT_EQ(&item.ShowPoint(), &Body(item)) << "the camera follows the walker";

    item.Show(false);
    item.Show(true);
    EXPECT_FALSE(item.IsMoving()) << "it has walked once in this run";
    EXPECT_THAT(Body(item).LocalPosition(), support::IsNear(engine::kZero, 0.01f));

    item.moveAlways = true;
    item.Show(false);
    item.Show(true);
    EXPECT_TRUE(item.IsMoving());
    // Hidden on the way, it stops and rests under the reward again.
    RunFor(1);
    item.Show(false);
    EXPECT_FALSE(item.IsMoving());
    EXPECT_THAT(Body(item).LocalPosition(), support::IsNear(engine::kZero, 0.01f));
    // Gives a walk that was not really cancelled time to move the body again.
    RunFor(1);
    EXPECT_THAT(Body(item).LocalPosition(), support::IsNear(engine::kZero, 0.01f)) << "no walk goes on";
}

TEST_F(WalkingRewardTest, WithoutAStartPointItShowsInPlace) {
    // An id of its own, so a point registered for another walker cannot match.
    TestWalker& item = Walker("walker_without_start");
    Step();
    item.Show(true);
    EXPECT_FALSE(item.IsMoving());
    EXPECT_EQ(item.MoveCount(), 1);
    EXPECT_THAT(Body(item).Position(), support::IsNear(kPlace, 0.01f));
}

// Each time it is switched on it starts from its pose, waits, and turns the whole way round.
TEST_F(WalkingRewardTest, APartTurnsIntoItsPoseEachTimeItIsSwitchedOn) {
    // The target adds a full 360 degrees about y to the starting pose, so the turn has to end
    // where it began.
    auto& spin = Spawn<RewardRotationSetter>([](RewardRotationSetter& setter) {
        setter.quaternion = engine::Euler(0, 0, 24);
        setter.to = {0, 360, 24};
        setter.duration = 0.8f;
    });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RunFor(RewardRotationSetter::kDelay - 0.1f);
        EXPECT_THAT(spin.GetTransform().LocalEulerAngles(), support::IsNear(Vector3(0, 0, 24), 0.5f));
        // From 0.1 seconds before the delay ends, this reaches 0.4 seconds into the 0.8 second
        // turn. Half way round the direction is opposite, a distance of 2, and the limit of 1
        // leaves room for easing.
        RunFor(0.5f);
        // Directions are compared instead of angles, because 0 and 360 degrees are the same pose.
        const Vector3 start = engine::Euler(0, 0, 24) * engine::kForward;
        EXPECT_GT(engine::Distance(spin.GetTransform().LocalRotation() * engine::kForward, start), 1.0f)
            << "half way round";
        RunFor(1);
        EXPECT_THAT(spin.GetTransform().LocalRotation() * engine::kForward, support::IsNear(start, 0.01f));
        // Switching off and on has to restart the wait and the turn, which the second round
        // checks.
        spin.GetObject().SetActive(false);
        spin.GetObject().SetActive(true);
    }
}

}  // namespace
}  // namespace game
