/*
 * Checks rays, overlaps and closest points against shapes whose exact answers can be worked out by
 * hand. The first test runs one set of checks over every kind of collider under the same awkward
 * pose, and the others cover filtering, full buffers and the difference between hollow and convex
 * meshes. Colliders are moved, switched and relayered between queries with no step in between, so
 * the queries have to reflect the present state.
 */
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace engine {
namespace {

using QueryTest = PhysicsTest;

/// Two unit boxes with a unit of air between them, along Y.
MeshPtr TwoBoxes() {
    const MeshPtr box = MakeBoxMesh();
    auto mesh = std::make_shared<Mesh>();
    for (const float y : {-1.0f, 1.0f}) {
        for (const uint32_t index : box->indices) {
            // Each corner gets a vertex of its own. The index is taken before the position is
            // pushed, so it equals the place that position is about to fill.
            mesh->indices.push_back(static_cast<uint32_t>(mesh->positions.size()));
            mesh->positions.push_back(box->positions[index] + Vector3(0, y, 0));
        }
    }
    return mesh;
}

TEST_F(QueryTest, EveryShapeFollowsScaleAndRotationInRaysPointsBoundsAndTriangles) {
    struct Case {
        std::function<Collider&(SceneObject&)> add;
        Vector3 halfSize;
    };
    const auto withMesh = [](MeshPtr mesh) {
        return [mesh](SceneObject& object) -> Collider& {
            auto& collider = object.AddComponent<MeshCollider>();
            collider.SetMesh(mesh);
            return collider;
        };
    };
    const Case cases[] = {
        {[](SceneObject& object) -> Collider& { return object.AddComponent<BoxCollider>(); }, {1, 2, 0.5f}},
        {[](SceneObject& object) -> Collider& { return object.AddComponent<SphereCollider>(); }, {2, 2, 2}},
        {[](SceneObject& object) -> Collider& { return object.AddComponent<CapsuleCollider>(); }, {1, 4, 1}},
        {withMesh(MakeBoxMesh()), {1, 2, 0.5f}},
        {withMesh(TwoBoxes()), {1, 6, 0.5f}},
    };
    for (const auto& [add, halfSize] : cases) {
        SCOPED_TRACE(halfSize.y);
        SceneObject& object = SceneObject::Create("Shape", false);
        // The quarter turn swaps x and z: a unit box scaled by (-1, 4, 2) has half sizes of (1, 2,
        // 0.5) in the world. The sphere takes the largest scale, 0.5 * 4 = 2, and the capsule the
        // larger of x and z for its radius. The negative x mirrors the shape, which would turn its
        // triangles inside out if their winding were not reversed.
        object.GetTransform().SetLocalPose({10, 0, 0}, Euler(0, 90, 0), {-1, 4, 2});
        Collider& collider = add(object);
        collider.SetCenter({0, 0.25f, 0});
        // The local offset of 0.25 is scaled by 4 and raises the centre to y = 1.
        const Vector3 center{10, 1, 0};
        const Vector3 top = center + kUp * halfSize.y;

        // Bounds, closest point and triangles are asked for while the object is still inactive;
        // only the rays below need it in the world.
        EXPECT_THAT(collider.WorldBounds().max, IsNear(center + halfSize, 1e-3f));
        EXPECT_THAT(collider.ClosestPoint({10, 30, 0}), IsNear(top, 1e-3f));
        std::vector<Vector3> corners;
        collider.AppendWorldTriangles(corners);
        float volume = 0;
        for (size_t i = 0; i < corners.size(); i += 3)
            volume += Dot(corners[i], Cross(corners[i + 1], corners[i + 2])) / 6;
        // The signed volume is positive only for outward triangles. The bound is 0.9 of half the
        // enclosing box, which leaves room for the sphere, whose ideal volume is about 0.52 of its
        // box.
        EXPECT_GT(volume, 4 * halfSize.x * halfSize.y * halfSize.z * 0.9f) << "the triangles must face outwards";

        object.SetActive(true);
        const auto hit = physics::Raycast({10, 30, 0}, {0, -2, 0}, 100);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->collider == &collider);
        EXPECT_THAT(hit->point, IsNear(top, 1e-3f));
        EXPECT_THAT(hit->normal, IsAt(0, 1, 0));
        // The direction has a length of 2, so this also shows that distances are in world units
        // and not in multiples of the direction.
        EXPECT_NEAR(hit->distance, 30 - top.y, 1e-3f);
        EXPECT_FALSE(physics::Raycast({10, 30, 0}, kDown, 29.9f - top.y));
        // Starts just under the top and leaves through it: a surface met from inside is no hit,
        // for hollow meshes as well as solids.
        EXPECT_FALSE(physics::Raycast(top + kDown * 0.1f, kUp, 100));
        // Clears the spot, since the next shape is placed at the same position.
        object.SetActive(false);
    }
}

TEST_F(QueryTest, ARayFindsTheNearestWantedColliderAsItIsNow) {
    // Encloses the start of the line, so it must never be reported, though it is the nearest
    // collider.
    Box(kZero, kOne, "Around");
    BoxCollider& zone = Box({2, 0, 0}, kOne, "Zone");
    BoxCollider& near = Box({4, 0, 0}, kOne, "Near");
    BoxCollider& far = Box({6, 0, 0}, kOne, "Far");
    zone.SetTrigger(true);
    const auto seen = [](LayerMask layers, physics::Triggers triggers = physics::Triggers::Ignore) {
        const auto hit = physics::Linecast(kZero, {9, 0.2f, 0}, layers, triggers);
        return hit ? hit->collider->GetObject().Name() : "";
    };

    EXPECT_EQ(seen(LayerMask::All(), physics::Triggers::Hit), "Zone");
    EXPECT_EQ(seen(LayerMask::All()), "Near");
    far.GetObject().SetLayer("Rock");
    EXPECT_EQ(seen(LayerMask::Of({"Rock"})), "Far");
    near.GetTransform().SetPosition({4, 3, 0});
    EXPECT_EQ(seen(LayerMask::All()), "Far");
    far.SetEnabled(false);
    EXPECT_EQ(seen(LayerMask::All()), "");
}

TEST_F(QueryTest, OverlapsAreExactAndKeepTheOldestWhenTheBufferIsFull) {
    std::vector<Collider*> column;
    for (int i = 0; i < 5; ++i) column.push_back(&Box({0, 4 - i, 0}));
    std::array<Ref<Collider>, 3> found;

    // The nearest edge of the box is 0.4 away on both x and z, so the true distance is 0.4 *
    // sqrt(2) = 0.566. A test by bounding boxes alone would already report a hit at 0.55.
    EXPECT_EQ(physics::OverlapSphere({0.9f, 2, 0.9f}, 0.55f, found), 0);
    EXPECT_EQ(physics::OverlapSphere({0.9f, 2, 0.9f}, 0.58f, found), 1);
    // The capsule runs beside the boxes at heights 0 and 1. The box at height 2 begins at 1.5,
    // which is 0.707 from the capsule's upper end and so beyond its radius of 0.6.
    EXPECT_EQ(physics::OverlapCapsule({1, 0, 0}, {1, 1, 0}, 0.6f, found), 2);
    // The capsule passes through all five boxes but the buffer holds three, so the count stops
    // there and the first three created are kept.
    EXPECT_EQ(physics::OverlapCapsule({0, -5, 0}, {0, 9, 0}, 0.1f, found), 3);
    for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i] == column[i]);
}

TEST_F(QueryTest, AMeshIsHollowUnlessConvex) {
    auto& collider = Place(kZero).AddComponent<MeshCollider>();
    collider.SetMesh(TwoBoxes());
    std::array<Ref<Collider>, 1> found;
    // The gap reaches from -0.5 to 0.5. A radius of 0.4 touches neither box, and 0.6 touches both,
    // which still counts as a single collider.
    EXPECT_EQ(physics::OverlapSphere(kZero, 0.4f, found), 0);
    EXPECT_EQ(physics::OverlapSphere(kZero, 0.6f, found), 1);
    EXPECT_THAT(collider.ClosestPoint({0, 0.1f, 0}), IsAt(0, 0.5f, 0));

    // The convex hull spans both boxes and fills the gap, so the point at 0.1 is now inside and is
    // its own closest point.
    collider.SetConvex(true);
    EXPECT_EQ(physics::OverlapSphere(kZero, 0.4f, found), 1);
    EXPECT_THAT(collider.ClosestPoint({0, 0.1f, 0}), IsAt(0, 0.1f, 0));
}

}  // namespace
}  // namespace engine
