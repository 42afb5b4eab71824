/*
 * Walks NavAgents over freshly baked meshes and checks where they go and how they get there. A
 * test builds its colliders first and bakes after that, since the mesh is made from them. Agents
 * are then placed, given destinations or moved directly, and watched while the world steps. The
 * cases run from a single agent in a doorway, through doors, rebuilt meshes and scene changes, to
 * a crowd.
 */
#include "engine/physics/rigidbody.h"
#include "nav_test.h"

namespace {

using namespace engine;
using support::IsAt;

using NavAgentTest = support::NavTest;

TEST_F(NavAgentTest, WalksThroughADoorwayAtItsSpeedOnTheFloorFacingItsWay) {
    TwoRooms();
    Bake();
    // Starts above the floor on purpose: from the first step on, its height must be exactly 0.
    NavAgent& agent = AgentAt({8, 0.4f, -6});
    agent.SetDestination({8, 0, 6});
    int frames = 0;
    for (Vector3 last = At(agent); agent.HasPath() && frames < 1000; ++frames, last = At(agent)) {
        Step();
        ASSERT_EQ(At(agent).y, 0);
        // No frame may cover more ground than the speed allows; the extra one percent is for
        // rounding.
        ASSERT_LE(Distance(At(agent), last), agent.speed * kFrame * 1.01f);
    }
    // The way through the doorway at the origin is two legs of 10 units, a little shorter where
    // the corner is cut.
    EXPECT_NEAR(frames * kFrame, 19.7f / agent.speed, 0.6f);
    EXPECT_THAT(At(agent), IsAt(8, 0, 6, 0.02f));
    // The direction of the last leg, from the doorway to (8, 6), divided by its length of 10.
    EXPECT_THAT(agent.GetTransform().Forward(), IsAt(0.8f, 0, 0.6f, 0.1f));
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavAgentTest, ArrivesWhateverItsHandlingAndTheFrameLength) {
    TwoRooms();
    Box({-6, 0.5f, 6}, {6, 0.2f, 3}, {0, 0, -12});
    Bake();
    const Vector3 onRamp = Navigation::SamplePosition({-8, 1, 6}, 1).value();
    // Makes sure that the sampled goal lies on the ramp and not on the floor below it.
    ASSERT_GT(onRamp.y, 0.9f);
    // The first agent would need 12 * 12 / (2 * 4) = 18 units to brake from full speed. The second
    // covers 1.5 units per frame at ten times the normal time scale, so it could easily step past
    // its goal.
    for (auto [speed, acceleration, timeScale] : {std::array{12.0f, 4.0f, 1.0f}, {9, 500, 10}, {0.8f, 8, 10}}) {
        Time::SetScale(timeScale);
        NavAgent& agent = AgentAt({8, 0, -1});
        agent.speed = speed;
        agent.acceleration = acceleration;
        EXPECT_TRUE(Arrives(agent, onRamp)) << speed;
        EXPECT_TRUE(Arrives(agent, {-8, 0, -1})) << speed;
    }
}

TEST_F(NavAgentTest, RoundsACornerToAGoalOnAnEdgeThatIsAlsoTheSeamBetweenTiles) {
    Floor();
    Box({-1.1f, 1, 3}, {2, 2, 4});
    Bake();
    Time::SetScale(2);
    NavAgent& agent = AgentAt(kZero);
    for (auto [from, to] : {std::pair{-1.0f, 1.5f}, {1, 1.5f}, {5, 4.5f}}) {
        agent.Warp({-2, 0, from});
        // The goal is sampled first, so that the agent is sent to a point that is on the mesh.
        EXPECT_TRUE(Arrives(agent, Navigation::SamplePosition({-2, 0, to}, 1).value(), 3));
    }
}

TEST_F(NavAgentTest, WithAFallingBodyItIsMovedInPhysicsStepsAndHeldOverABridgedHole) {
    // Pushes the agent to the right at 5 units per second for 50 physics steps, then lets go.
    struct Stick : Component {
        void OnPhysicsStep() override {
            if (steps-- > 0) GetComponent<NavAgent>()->Move(kRight * 5.0f * Time::Delta());
        }
        int steps = 50;
    };
    Box({-6, -0.5f, 0}, {10, 1, 10});
    // The solid floor ends at x = -1, and this volume carries the mesh on to x = 2 with no
    // collider under it.
    Spawn<NavVolume>([](NavVolume& bridge) {
        bridge.kind = NavVolume::Kind::Floor;
        bridge.center = {0.5f, -0.5f, 0};
        bridge.size = {3, 1, 3};
    });
    Bake();
    SceneObject& player = AgentAt({-4.5f, 0, 0}).GetObject();
    player.AddComponent<CapsuleCollider>().SetCenter(kUp);
    player.AddComponent<Rigidbody>().constraints = BodyConstraints::FreezeRotation;
    player.AddComponent<Stick>();
    RunFor(4);
    // The push of 5 units ends over the hole, where gravity would pull the body down if the agent
    // did not hold it.
    EXPECT_THAT(player.GetTransform().Position(), IsAt(0.5f, 0, 0, 0.1f));
}

TEST_F(NavAgentTest, WaitsAtAShutDoorAndGoesOnWhenItOpens) {
    TwoRooms();
    Bake();
    NavAgent& agent = AgentAt({0, 0, -8});
    NavAgent& inDoorway = AgentAt({0, 0, 0.1f});
    agent.SetDestination({0, 0, 8});
    RunFor(1);
    NavObstacle& door = Door();
    RunFor(4);
    EXPECT_THAT(At(agent), IsAt(0, 0, -0.45f, 0.25f));
    // The agent caught in the doorway is moved out to the side it was nearer to.
    EXPECT_THAT(At(inDoorway), IsAt(0, 0, 0.45f, 0.15f));

    door.SetEnabled(false);
    RunFor(5);
    // It goes on without a new SetDestination, so waiting must not have dropped the goal.
    EXPECT_THAT(At(agent), IsAt(0, 0, 8, 0.02f));
}

TEST_F(NavAgentTest, AnAreaObstacleStopsOnlyThoseWhoseMaskLeavesItOut) {
    TwoRooms();
    Bake();
    Door("NoPlayer");
    NavAgent& inmate = AgentAt({0, 0, -3});
    NavAgent& player = AgentAt({0, 0, -3});
    // Clears the one area from the mask. The inmate keeps the default mask and can walk through
    // the same obstacle.
    player.areaMask = ~Navigation::AreaMask("NoPlayer");
    // A direct move is held at the door just as walking would be.
    player.Move({0, 0, 6});
    EXPECT_THAT(At(player), IsAt(0, 0, -0.45f, 0.15f));
    EXPECT_TRUE(Arrives(inmate, {0, 0, 3}));
}

TEST_F(NavAgentTest, StoppedItKeepsItsPathAndCanStillBeMovedAlongWalls) {
    TwoRooms();
    Bake();
    NavAgent& agent = AgentAt({4, 0, -2});
    agent.baseOffset = 0.25f;
    agent.SetDestination({4, 0, -8});
    agent.SetStopped(true);
    RunFor(1);
    EXPECT_THAT(At(agent), IsAt(4, 0.25f, -2));
    // The moves add up to 4 units along x and z. The wall stops z at about -0.5 while x slides on
    // to 8, and the upward part is ignored in favour of baseOffset.
    for (int i = 0; i < 40; ++i) agent.Move({0.1f, 1, 0.1f});
    EXPECT_THAT(At(agent), IsAt(8, 0.25f, -0.5f, 0.15f));

    agent.stoppingDistance = 2;
    // The path set before the stop is still there, so the agent walks on at once and halts 2 units
    // short.
    agent.SetStopped(false);
    RunFor(4);
    EXPECT_NEAR(Distance(At(agent), {4, 0.25f, -8}), 2, 0.03f);

    const Vector3 rest = At(agent);
    // With no path to follow, a velocity given from outside dies away within a short distance.
    agent.SetVelocity({6, 0, 0});
    RunFor(1);
    EXPECT_THAT(At(agent) - rest, IsAt(0.7f, 0, 0, 0.1f));
}

TEST_F(NavAgentTest, DisabledOrOffTheMeshItIsHarmlessAndEnablingStartsAfresh) {
    Floor();
    Bake();
    NavAgent& agent = AgentAt({0, 0, 0});
    agent.SetDestination({9, 0, 0});
    agent.SetStopped(true);
    // Expects every way of moving the agent to have no effect: the destination is refused and the
    // position stays exactly where it was.
    const auto expectInert = [&](Vector3 position) {
        EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
        agent.Move({1, 0, 0});
        agent.SetVelocity({1, 0, 0});
        Step(5);
        EXPECT_FALSE(agent.IsOnMesh());
        EXPECT_EQ(At(agent), position);
    };
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({3, 0.7f, 3});
    expectInert({3, 0.7f, 3});

    agent.SetEnabled(true);
    // Being enabled again forgets the stop and the path and puts the agent back on the mesh, here
    // down from a height of 0.7.
    EXPECT_FALSE(agent.IsStopped() || agent.HasPath());
    EXPECT_THAT(At(agent), IsAt(3, 0, 3));

    // The warp reports failure but still moves the object, which leaves the agent off the mesh
    // until a warp succeeds.
    EXPECT_FALSE(agent.Warp({0, -5, 0}));
    expectInert({0, -5, 0});
    EXPECT_TRUE(agent.Warp({-4, 0.1f, 2}));
    EXPECT_TRUE(Arrives(agent, {1, 0, 1}));
}

TEST_F(NavAgentTest, AcceptsOutsideMovesAndWalksOnFromThere) {
    TwoRooms();
    Box({7, 0.3f, 7}, {1.4f, 0.6f, 2.4f});
    Bake();
    NavAgent& agent = AgentAt({-5, 0, -5});
    agent.SetDestination({-5, 0, 8});
    Step(10);
    // Puts the agent beyond the wall. The time that follows suits the 3 units left, not a walk
    // back through the doorway.
    agent.GetTransform().SetPosition({-5, 0, 5});
    RunFor(1.5f);
    EXPECT_THAT(At(agent), IsAt(-5, 0, 8, 0.02f));

    agent.GetTransform().SetPosition({-5, -0.2f, 8});
    Step();
    EXPECT_EQ(At(agent).y, 0) << "it does not sink into the floor";

    // The top of the box built above, whose height is 0.6.
    const Vector3 bed(7, 0.6f, 7);
    agent.GetTransform().SetPosition(bed);
    Step(5);
    // Changes the mesh while the agent rests on the bed; without a destination it must not be
    // pulled off.
    Door();
    Step(5);
    EXPECT_EQ(At(agent), bed);
    agent.SetDestination({2, 0, 4});
    Step();
    EXPECT_LT(Distance(At(agent), bed), 0.1f) << "it does not jump back onto the mesh";
    EXPECT_TRUE(Arrives(agent, {2, 0, 4}));
}

TEST_F(NavAgentTest, KeepsUpWithATargetThatIsSetEveryFrame) {
    TwoRooms();
    Bake();
    NavAgent& leader = AgentAt({8, 0, -3});
    NavAgent& follower = AgentAt({9, 0, -5});
    follower.speed = 4.25f;
    leader.SetDestination({9, 0, 3});
    for (int frame = 0; frame < 400; ++frame) {
        // A new destination each frame must not make the follower start again from rest, or it
        // would fall behind.
        follower.SetDestination(At(leader));
        Step();
        ASSERT_LT(Distance(At(follower), At(leader)), 2.5f);
    }
    EXPECT_THAT(At(follower), IsAt(9, 0, 3, 0.05f));
}

TEST_F(NavAgentTest, CarriesOnOverARebuiltMeshAndIntoTheNextScene) {
    Floor();
    NavSurface& surface = Bake();
    NavAgent& agent = AgentAt({0, 0, -8});
    agent.SetDestination({0, 0, 8});
    Step(10);
    Box({0, 1, 0}, {8, 2, 1});
    // Replaces the mesh under a walking agent, with the box now across its straight line. It has
    // to find the way round without being sent again.
    surface.BuildNavmesh();
    EXPECT_TRUE(RunUntil([&] { return At(agent).z > 0; }));
    // The box reaches 4 units to either side, so the agent must be farther out than that when it
    // passes.
    EXPECT_GT(std::abs(At(agent).x), 4);

    surface.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnMesh());
    // Keeps the agent through the load below, so it has to find the new scene's mesh by itself.
    agent.GetObject().SurviveLoads();
    Scenes::Register("Next", [](Scene& scene) {
        scene.Add("Navigation").AddComponent<NavSurface>();
        // The top of this floor is at -0.2 + 0.5 = 0.3, the height of the goal used below.
        scene.Add("Floor", {0, -0.2f, 0}).AddComponent<BoxCollider>().SetSize({20, 1, 20});
    });
    Scenes::LoadNow("Next");
    EXPECT_TRUE(Arrives(agent, {0, 0.3f, 0}));
}

TEST_F(NavAgentTest, StepsRoundOthersWithoutPushingThem) {
    Floor();
    Bake();
    // Stands on a's straight line, while b and c walk towards each other along another.
    NavAgent& standing = AgentAt({0, 0, 0});
    NavAgent& a = AgentAt({-8, 0, 0});
    NavAgent& b = AgentAt({-8, 0, 5});
    NavAgent& c = AgentAt({8, 0, 5});
    a.SetDestination({8, 0, 0});
    b.SetDestination({8, 0, 5});
    c.SetDestination({-8, 0, 5});
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        ASSERT_GT(Distance(At(a), At(standing)), 0.55f);
        ASSERT_GT(Distance(At(b), At(c)), 0.55f);
    }
    // Having no path left shows that all three arrived rather than stopping in front of one
    // another.
    EXPECT_FALSE(a.HasPath() || b.HasPath() || c.HasPath());
    EXPECT_THAT(At(standing), IsAt(0, 0, 0));
}

TEST_F(NavAgentTest, ACrowdGetsThroughABlockedDoorwayToSharedGoalsTheSameWayEveryTime) {
    TwoRooms();
    Bake();
    // Gives six goals for 30 agents, so five share each one, and all of them lie across the wall
    // from the start.
    const auto goalOf = [](int i) { return Vector3(i % 3, 0, i % 2 ? -3 : 3); };
    const auto run = [&] {
        // The first agent gets no destination and stands in the doorway as the obstacle.
        std::vector<NavAgent*> crowd{&AgentAt({0, 0, 0})};
        for (int i = 1; i <= 30; ++i) {
            crowd.push_back(&AgentAt({i / 2 - 7, 0, i % 2 ? 4 : -4}));
            crowd[i]->radius = 0.5f;
            crowd[i]->SetDestination(goalOf(i));
        }
        std::vector<Vector3> trace;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            for (NavAgent* agent : crowd) trace.push_back(At(*agent));
        }
        for (int i = 1; i <= 30; ++i) EXPECT_LT(Distance(At(*crowd[i]), goalOf(i)), 0.02f) << i;
        // Takes this crowd off the mesh, so the second run starts without it in the way.
        for (NavAgent* agent : crowd) agent->SetEnabled(false);
        return trace;
    };
    // Compares every position of every frame exactly, with no tolerance, so the slightest
    // difference between the two runs fails.
    EXPECT_TRUE(run() == run());
}

}  // namespace
