/*
 * Places boxes, modifiers and volumes, bakes a navigation surface over them and compares the
 * answers of the static Navigation queries with the geometry. What shapes the ground is placed
 * first and the surface is spawned after it. Obstacles go the other way: the door is added,
 * switched and moved on a finished mesh, and the paths are asked for again. The last test leaves
 * the queries to a path line, which is then followed through the points of its renderer.
 */
#include "engine/navigation/nav_path_line.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "nav_test.h"

namespace {

using namespace engine;
using support::IsAt;
using testing::Optional;

using NavMeshTest = support::NavTest;

TEST_F(NavMeshTest, SamplesTheExactGroundOfEachStoreyWithinTheRadius) {
    Floor(0.013f);
    Floor(-5.85f);
    Box({5, 0.1f, 5}, {3, 0.2f, 3});
    Bake();
    // The expected value repeats the arithmetic of Floor, which puts the centre at height - 0.5f
    // and the top half a unit higher, so even the float rounding matches and exact equality can be
    // asked for.
    EXPECT_EQ(Navigation::SamplePosition({1, 0.9f, 2}, 1).value().y, 0.013f - 0.5f + 0.5f);
    EXPECT_THAT(Navigation::SamplePosition({1, -5, 2}, 1), Optional(IsAt(1, -5.85f, 2, 1e-5f)));
    EXPECT_THAT(Navigation::SamplePosition({5, 0, 5}, 1), Optional(IsAt(5, 0.2f, 5, 1e-5f)));
    // The floor ends at x = 12 and its ground at about 11.7, so the nearest point is 0.8 away and
    // within the radius. From the corner at (12.5, 12.5) the same inset applies on both axes, and
    // 0.8 * sqrt(2) = 1.13 is out of reach.
    EXPECT_THAT(Navigation::SamplePosition({12.5f, 0, 0}, 1), Optional(IsAt(11.7f, 0, 0, 0.16f)));
    EXPECT_FALSE(Navigation::SamplePosition({1, 1.1f, 2}, 1));
    EXPECT_FALSE(Navigation::SamplePosition({12.5f, 0, 12.5f}, 1));
    EXPECT_EQ(Navigation::CalculatePath({1, 0, 2}, {3, -5.85f, 2}).status, NavPathStatus::Partial);
}

TEST_F(NavMeshTest, TakesOnlyFixedSolidGeometryAndLeavesNoGroundInOrOnFurniture) {
    Floor();
    const auto pillar = [](float x) -> SceneObject& { return Box({x, 1.5f, 0}, {1, 3, 1}); };
    pillar(-8).GetComponent<Collider>()->SetTrigger(true);
    pillar(-6).SetActive(false);
    pillar(-4).AddComponent<Rigidbody>();
    pillar(-2).AddComponent<NavModifier>().ignore = true;
    pillar(0).SetLayer("Debris");
    pillar(2);
    Box({7, 1.5f, 7}, {6, 3, 6}).AddComponent<NavModifier>().overrideArea = true;
    // The top is at 0.6. The query there has a radius of 0.5, so the floor below cannot answer for
    // it and a hit could only mean ground on the box itself.
    Box({-7, 0.3f, 7}, {1.4f, 0.6f, 2.4f});
    Spawn<NavSurface>([](NavSurface& surface) { surface.layers = ~LayerMask::Of({"Debris"}); });

    for (float x : {-8, -6, -4, -2, 0}) EXPECT_TRUE(Navigation::SamplePosition({x, 0, 0}, 0.1f)) << x;
    for (Vector3 blocked : {Vector3(2, 0, 0), {7, 0, 7}, {7, 3, 7}, {-7, 0.6f, 7}}) {
        EXPECT_FALSE(Navigation::SamplePosition(blocked, 0.5f)) << testing::PrintToString(blocked);
    }
}

TEST_F(NavMeshTest, FiltersByAgentTypeAndAreaAndBridgesHoles) {
    Box({-6, -0.5f, 0}, {10, 1, 10});
    Box({6, -0.5f, 0}, {10, 1, 10});
    // The boxes end at x = -1 and x = 1. This volume is 2 wide with its top at height 0, so it
    // closes the hole, but only for the default agent type.
    Spawn<NavVolume>([](NavVolume& bridge) {
        bridge.kind = NavVolume::Kind::Floor;
        bridge.center = {0, -0.5f, 0};
        bridge.size = {2, 1, 2};
        bridge.agentType = kDefaultAgentType;
    });
    Spawn<NavVolume>([](NavVolume& mark) {
        mark.center = {6, 0, 0};
        mark.size = {4, 1, 4};
        mark.area = "CleanArea";
    });
    Bake();
    EXPECT_EQ(Navigation::FindAgentType("MopMachine"), kNoAgentType);
    EXPECT_FALSE(Navigation::SamplePosition({6, 0, 0}, 5, {kNoAgentType}));
    Spawn<NavSurface>([](NavSurface& surface) { surface.agentType = {.name = "MopMachine", .radius = 0.6f}; });

    const NavFilter mop{Navigation::FindAgentType("MopMachine")};
    EXPECT_EQ(Navigation::CalculatePath({-6, 0, 0}, {6, 0, 0}).status, NavPathStatus::Complete);
    const NavPath mopPath = Navigation::CalculatePath({-6, 0, 0}, {6, 0, 0}, mop);
    EXPECT_EQ(mopPath.status, NavPathStatus::Partial);
    // Without the bridge the near box ends at x = -1, and an agent of radius 0.6 can get its
    // centre no closer than x = -1.6.
    EXPECT_THAT(mopPath.corners.back(), IsAt(-1.6f, 0, 0, 0.2f));
    // The marked area spans x = 4 to 8, so a filter for that area passes over the ground right
    // under the query point and answers with the area's edge.
    EXPECT_THAT(Navigation::SamplePosition({10, 0, 0}, 5, {mop.agentType, Navigation::AreaMask("CleanArea")}),
                Optional(IsAt(8, 0, 0, 0.2f)));
}

TEST_F(NavMeshTest, PathsAreStraightInTheOpenAndSeeObstaclesAtOnce) {
    TwoRooms();
    Bake();
    EXPECT_EQ(Navigation::CalculatePath({-11, 0, 1}, {10, 0, 11}).corners.size(), 2);
    EXPECT_FALSE(Navigation::CalculatePath({50, 0, 0}, {0, 0, 5}).IsFound());
    const auto across = [] { return Navigation::CalculatePath({8, 0, -6}, {8, 0, 6}); };
    // The detour hugs both sides of the doorway: about 9.4 to its edge near (0.4, -0.45), 0.9
    // through the wall and 9.4 on to the goal. A straight line would be only 12.
    EXPECT_NEAR(across().Length(), 19.7f, 0.5f);

    NavObstacle& door = Door();
    EXPECT_EQ(across().status, NavPathStatus::Partial);
    // The partial path ends where the near room comes closest to the goal, which is straight
    // across the wall from it and not at the closed door.
    EXPECT_THAT(across().corners.back(), IsAt(8, 0, -0.5f, 0.2f));
    door.SetEnabled(false);
    EXPECT_EQ(across().status, NavPathStatus::Complete);

    door.SetEnabled(true);
    // Turned by 45 degrees, the door's long side runs through (-4.5, 4.5), while (-4.5, 5.5) lies
    // 0.7 off its thin side. The pair of checks below tells the turned box from an unturned one.
    door.GetTransform().SetPositionAndRotation({-5, 0, 5}, Euler(0, 45, 0));
    Step();
    EXPECT_EQ(across().status, NavPathStatus::Complete);
    EXPECT_FALSE(Navigation::SamplePosition({-4.5f, 0, 4.5f}, 0.05f));
    EXPECT_TRUE(Navigation::SamplePosition({-4.5f, 0, 5.5f}, 0.05f));
}

TEST_F(NavMeshTest, ThePathLineFollowsItsEndsUntilStopped) {
    TwoRooms();
    Bake();
    NavPathLine& guide = Spawn<NavPathLine>();
    guide.line = Spawn<LineRenderer>();
    guide.destination = SceneObject::Create("Goal").GetTransform();
    guide.destination->SetPosition({8, 0, 6});
    guide.GetTransform().SetPosition({8, 0, -6});
    guide.Draw();
    EXPECT_GT(guide.line->points.size(), 2);

    // The start is now in the same room as the goal, so two points suffice. Draw is not called
    // again: the line has to renew itself during the step.
    guide.GetTransform().SetPosition({2, 0, 3});
    Step();
    EXPECT_THAT(guide.line->points, testing::ElementsAre(IsAt(2, 0, 3), IsAt(8, 0, 6)));
    guide.Stop();
    Step();
    EXPECT_TRUE(guide.line->points.empty());
}

}  // namespace
