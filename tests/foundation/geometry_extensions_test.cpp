/*
 * Checks vector arithmetic, distance searches, the tree search and small body and component
 * helpers on points placed under one root. The root stays at the origin, so a child's local
 * position is also its world position. Many inputs are chosen as ties, nulls or limits, because
 * callers depend on which item wins and what an empty search returns.
 */
#include "engine/physics/physics.h"
#include "foundation/extensions/rigidbody_extensions.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace TransformExtensions;
using namespace VectorExtensions;
using engine::Ref;
using engine::SceneObject;
using support::IsAt;

class GeometryTest : public support::WorldTest {
protected:
    Ref<engine::Transform> At(float x) { return root.AddChild("Point", {x, 0, 0}).GetTransform(); }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(GeometryTest, ArcsProjectsAndAverages) {
    EXPECT_THAT(Parabola({0, 0, 0}, {4, 0, 0}, 2, 0.5f), IsAt(2, 2, 0));
    // Past the end, x stays at the target while the height goes on along 4 * 2 * t * (1 - t): at
    // 1.5 that is -6.
    EXPECT_THAT(Parabola({0, 0, 0}, {4, 0, 0}, 2, 1.5f), IsAt(4, -6, 0));
    // The first argument is the direction, the second the point and the third a place on the line.
    // A vertical line through (1, 0, 1) passes (3, 4, 0) nearest at height 4, and the direction
    // need not have length 1.
    EXPECT_THAT(NearestPointOnLine({0, 5, 0}, {3, 4, 0}, {1, 0, 1}), IsAt(1, 4, 1));
    EXPECT_THAT(engine::EulerAngles(WithY(engine::Euler(10, 20, 30), 90)), IsAt(10, 90, 30, 0.01f));
    // Null entries are left out of the count as well: 6 / 2 = 3, not 6 / 3. With nothing but nulls
    // the result is zero rather than a division by zero.
    EXPECT_THAT(GetAverageVector(TransformList{At(2), nullptr, At(4)}), IsAt(3, 0, 0));
    EXPECT_THAT(GetAverageVector(TransformList{nullptr}), IsAt(0, 0, 0));
    // Whole numbers wrap to 1, not 0, as -1 shows.
    EXPECT_EQ(WrapToUnitInterval({1.25f, -1}), Vector2(0.25f, 1));
    // The limit itself is outside: a distance of exactly 2 is not within 2.
    EXPECT_FALSE(IsTargetWithinDistance({2, 0, 0}, {0, 0, 0}, 2));
}

TEST_F(GeometryTest, AShotLandsOnItsTarget) {
    const Vector3 from{1, 2, 1};
    for (const Vector3& target : {Vector3(5, 0, 4), Vector3(-3, 3, -6)}) {
        const Vector3 velocity = CalculateShootPhysics(from, target, 50);
        // Horizontal speed is constant, so x gives the flight time. This needs targets whose x
        // differs from the start, here by 4 either way.
        const float time = (target.x - from.x) / velocity.x;
        EXPECT_THAT(from + velocity * time + engine::physics::kGravity * (time * time / 2),
                    support::IsNear(target, 0.01f));
    }
    // The target is straight above, where no shot at 10 degrees can arrive. The result is not
    // finite, so callers have to test it before use.
    EXPECT_TRUE(IsNaNOrInfinity(CalculateShootPhysics(from, {2, 50, 1}, 10)));
}

TEST_F(GeometryTest, DistanceSearchesKeepTheFirstOfEquals) {
    const TransformList points{At(2), At(1), At(-1), At(-2)};
    EXPECT_EQ(ClosestTransform(root.GetTransform(), points).index, 1);
    EXPECT_EQ(FurthestTransform(root.GetTransform(), points).index, 0);
    EXPECT_FALSE(ClosestTransform(root.GetTransform(), {}).found);
    // Equal distances keep their order in the input: 1 before -1, then 2 before -2.
    EXPECT_EQ(SortByVector(points, engine::kZero), (TransformList{points[1], points[2], points[0], points[3]}));

    const auto isLeft = [](const auto& point) { return point->Position().x < 0; };
    EXPECT_EQ(DistanceFinder::GetClosest(engine::kZero, points), points[1]);
    EXPECT_EQ(DistanceFinder::GetClosestItemWithFallback({9, 0, 0}, points, isLeft), points[2]);
    EXPECT_EQ(DistanceFinder::GetFurthest(engine::kZero, points), points[0]);
    // The one candidate lies at distance 0 and is not taken, so the result is empty although the
    // list is not.
    EXPECT_FALSE(DistanceFinder::GetFurthest({1, 0, 0}, TransformList{points[1]}));
}

TEST_F(GeometryTest, SearchesTheTreeBreadthFirst) {
    SceneObject& deep = root.AddChild("A").AddChild("Hand");
    SceneObject& shallow = root.AddChild("Hand");
    shallow.AddChild("Hand");

    EXPECT_EQ(FindDeepComponentInChildren(root.GetTransform(), "Hand"), &shallow.GetTransform());
    // The list follows the order of the branches, so the deeper match under A comes first. A match
    // is not searched further, which leaves out the Hand below the shallow one.
    EXPECT_EQ(FindDeepComponentsInChildren(root.GetTransform(), "Hand"),
              (TransformList{deep.GetTransform(), shallow.GetTransform()}));
}

TEST_F(GeometryTest, FreezingZFreesTheOtherAxes) {
    using enum engine::BodyConstraints;
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.constraints = FreezeRotation | FreezePositionZ;
    RigidbodyExtensions::SetFreezePositionZ(body, false);
    EXPECT_EQ(body.constraints, FreezeRotation);
    RigidbodyExtensions::SetFreezePositionZ(body, true);
    // Freezing replaces the whole set, so the rotation freeze is lost, whereas unfreezing above
    // removed just the Z flag.
    EXPECT_EQ(body.constraints, FreezePositionZ);
}

TEST_F(GeometryTest, ReportsAMissingComponentOrCallbackList) {
    EXPECT_FALSE(SceneObjectExtensions::GetComponentRequired<engine::Rigidbody>(root));
    // With no callback list there is nothing to call, so the type and the value are logged
    // instead.
    SceneObjectExtensions::Trigger<int>(root, nullptr, 4);
    EXPECT_EQ(Logged("Could not find Rigidbody on Root"), 1);
    EXPECT_EQ(Logged("'int' with 4"), 1);
}

}  // namespace
}  // namespace game
