/*
 * Walks an upright capsule through blocks, walls, shafts and gaps and checks where its feet end up
 * and how far they strayed on the way. The Digger component moves it by a stride in each physics
 * step, through an enabled agent if there is one and through the rigidbody otherwise. Tests set
 * its walk velocity, run steps with Simulate or Track, and read the body's position. The positions
 * that Digger records after each frame serve the tests on smooth motion and on holding still.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace engine {
namespace {

/// Moves in physics steps as the player does, and notes where a camera would see it.
class Digger : public Component {
public:
    Vector3 walk;
    std::vector<Vector3> seen;

private:
    void OnPhysicsStep() override {
        const Vector3 stride = walk * Time::Delta();
        // The early return keeps the two movers apart: while the agent is enabled the body gets no
        // MovePosition, and disabling the agent hands the walk back to the body.
        if (const auto agent = GetComponent<NavAgent>(); agent && agent->Enabled()) return agent->Move(stride);
        GetComponent<Rigidbody>()->MovePosition(GetTransform().Position() + stride);
    }
    void OnAfterFrame() override { seen.push_back(GetTransform().Position()); }
};

/// An upright capsule with its pivot at its feet, among blocks two units wide.
class DiggerTest : public PhysicsTest {
protected:
    static constexpr float kRadius = 0.4f;

    DiggerTest() {
        capsule.SetRadius(kRadius);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        body.constraints = BodyConstraints::FreezeRotation | BodyConstraints::FreezePositionZ;
    }

    static Collider& Block(Vector3 position) {
        auto& block = Place(position).AddComponent<MeshCollider>();
        block.SetMesh(MakeBoxMesh(Vector3(2)));
        return block;
    }

    /// On a mesh of the ground as it is now.
    NavAgent& AddAgent() {
        // The surface comes first, so that the agent is added to a world that already has a mesh.
        // The ground has to be placed before this call.
        Spawn<NavSurface>();
        return capsule.GetObject().AddComponent<NavAgent>();
    }

    Vector3 Feet() const { return body.Position(); }

    /// The box around everywhere it was seen during the steps.
    Bounds Track(int steps) {
        // Starts as a point at the current feet, since a default box could draw the origin into
        // the track.
        Bounds track{Feet(), Feet()};
        for (int i = 0; i < steps; ++i) {
            Simulate();
            track.Enclose(Feet());
        }
        return track;
    }

    // These three are initialised in the order of declaration: the body is added beside the
    // capsule, so the capsule has to come first. The constructor body runs after all of them.
    CapsuleCollider& capsule = Place(kZero).AddComponent<CapsuleCollider>();
    Rigidbody& body = AddBody(capsule);
    Digger& digger = capsule.GetObject().AddComponent<Digger>();
};

TEST_F(DiggerTest, WalksOverAndAlongNeighbouringBlocksWithoutFeelingTheSeams) {
    // Frees the z axis, so that the row of side blocks alone has to hold the capsule back.
    body.constraints = BodyConstraints::FreezeRotation;
    for (int i = 0; i < 12; ++i) {
        // Every third floor piece is a box collider and the others are meshes, so the walk crosses
        // seams between equal and between different shapes.
        if (i % 3 == 0) {
            Box({i * 2, -1, 0}, Vector3(2));
        } else {
            Block({i * 2, -1, 0});
        }
        // The centre at 1 + kRadius puts the face at z = kRadius, just touching the capsule from
        // the start.
        Block({i * 2, 1, 1 + kRadius});
    }
    Simulate();
    digger.walk = {4.7f, 0, 2};
    const Bounds track = Track(200);
    // 200 steps of 0.02 seconds make 4 seconds.
    EXPECT_NEAR(Feet().x, 4.7f * 4, 0.01f);
    EXPECT_LT(track.Size().y, 0.002f);
    EXPECT_LT(track.Size().z, 0.002f);
}

TEST_F(DiggerTest, StopsDeadAtAThinWallAtAnySpeed) {
    Floor();
    Box({3.05f, 1, 0}, {0.1f, 4, 4});
    // The wall is 0.1 thick with its face at x = 3. At 400 units a second one stride is 8 units,
    // which would jump far past it without a sweep along the way.
    for (const float speed : {1.5f, 6.0f, 400.0f}) {
        body.GetTransform().SetPosition(kZero);
        digger.walk = {speed, 0, 0};
        Simulate(100);
        EXPECT_THAT(Feet(), IsAt(3 - kRadius, 0, 0, 0.002f)) << speed;
        EXPECT_LT(Length(Track(50).Size()), 1e-3f) << speed;
    }
    digger.walk = kZero;
    EXPECT_LT(Length(Track(50).Size()), 1e-3f);
}

TEST_F(DiggerTest, DoesNotSqueezeIntoAGapLowerThanItself) {
    Floor();
    Block({3, 2.7f, 0});
    digger.walk = {5, 0, 0};
    const Bounds track = Track(150);
    // The block's underside is at 1.7 and the capsule is 1.8 high. Its round top still slips in a
    // little: the upper sphere's centre is at 1.4, so the edge at x = 2 stops it about 0.26 short,
    // near x = 1.74.
    EXPECT_LT(track.max.x, 1.85f);
    EXPECT_GT(track.min.y, -0.01f);
}

TEST_F(DiggerTest, FallsDownAShaftBlockByBlockWhilePressingOnItsWall) {
    std::vector<Collider*> shaft;
    for (int i = 0; i < 5; ++i) {
        shaft.push_back(&Block({0, -1 - i * 2, 0}));
        // The inner faces are at x = -0.7 and 0.7, which leaves a shaft 1.4 wide for a capsule 0.8
        // wide.
        for (const float side : {-1.7f, 1.7f}) Block({side, -3 - i * 2 + 4, 0});
    }
    // The z part is held by the frozen axis; the x part presses the capsule on the wall, so it
    // should fall at x = 0.7 - 0.4 = 0.3.
    digger.walk = {3, 0, 3};
    for (int i = 0; i < 4; ++i) {
        Simulate(200);
        // Takes away the block underfoot. The next one has its top two units lower, and the fifth
        // block is never disabled, so the last fall also has a floor.
        shaft[i]->SetEnabled(false);
        // A free fall of two units takes 32 steps.
        const Bounds track = Track(34);
        EXPECT_THAT(Feet(), IsAt(0.7f - kRadius, -2 - i * 2, 0, 0.003f));
        EXPECT_GT(track.min.y, -2.003f - i * 2);
        EXPECT_LT(Length(Track(20).Size()), 1e-3f);
    }
}

TEST_F(DiggerTest, LandsOnAThinFloorOfTrianglesFromAnyHeight) {
    Place(kZero).AddComponent<MeshCollider>().SetMesh(MakePlaneMesh({40, 40}));
    body.GetTransform().SetPosition({0.3f, 150, 0});
    // A fall from 150 ends at about 54 units a second, more than one unit a step, onto a mesh
    // without thickness.
    EXPECT_GT(Track(400).min.y, -0.01f);
    digger.walk = {-2, 0, 0};
    EXPECT_LT(Track(50).Size().y, 0.003f);
    EXPECT_THAT(Feet(), IsAt(-1.7f, 0, 0, 0.01f));
}

TEST_F(DiggerTest, DropsThroughACoverOnceItsLayerIsExcluded) {
    Floor().GetObject().SetLayer("Cover");
    Block({0, -4, 0});
    Simulate(50);
    EXPECT_THAT(Feet(), IsAt(0, 0, 0));
    capsule.SetExcludedLayers(LayerMask::Of({"Cover"}));
    Simulate(60);
    EXPECT_THAT(Feet(), IsAt(0, -3, 0));
}

TEST_F(DiggerTest, RidesALadderFollowerAndFallsWhenLetGo) {
    Floor();
    Box({0, 2, 0}, {4, 0.2f, 4});
    Transform& follower = Place(kZero).GetTransform();
    body.useGravity = false;
    body.GetTransform().SetParent(&follower);
    for (int frame = 1; frame <= 60; ++frame) {
        // The follower climbs to 3, through the slab between 1.9 and 2.1. A carried body must not
        // be stopped by it, and once let go it lands on the slab's top at 2.1.
        follower.SetPosition({0, frame * 0.05f, 0});
        Step();
    }
    Step(30);
    EXPECT_THAT(Feet(), IsAt(0, 3, 0, 0.02f));

    body.GetTransform().SetParent(nullptr);
    body.useGravity = true;
    Simulate(50);
    EXPECT_THAT(Feet(), IsAt(0, 2.1f, 0));
}

TEST_F(DiggerTest, ATweenWinsOverGravityAndLeavesNoSpeedBehind) {
    tween::Move(body.GetTransform(), {4, 8, 0}, 2).Ease(Ease::Linear);
    Step(120);
    EXPECT_THAT(Feet(), IsAt(4, 8, 0));
    Simulate(2);
    // Two steps of gravity give about -0.4. Speed gathered during the two seconds of the tween
    // would be far greater.
    EXPECT_GT(body.Velocity().y, -0.5f);
    EXPECT_LT(body.Velocity().y, 0);
}

TEST_F(DiggerTest, IsSeenToMoveEvenlyByBodyOrAgentAtAnyRefreshRate) {
    Box({15, -0.5f, 0}, {50, 1, 6});
    NavAgent& agent = AddAgent();
    digger.walk = {3, 0, 0};
    for (const bool byAgent : {false, true}) {
        agent.SetEnabled(byAgent);
        for (const float rate : {30.0f, 60.0f, 144.0f}) {
            for (int frame = 0; frame < 60; ++frame) GetWorld().Step(1 / rate);
            // The first ten frames after each change of mover or rate are left out. None of the
            // rates matches the 50 physics steps a second, so equal distances need positions
            // smoothed between steps.
            const auto lastFrames = std::span(digger.seen).last(50);
            for (size_t i = 1; i < lastFrames.size(); ++i) {
                ASSERT_THAT(lastFrames[i] - lastFrames[i - 1], IsAt(3 / rate, 0, 0)) << rate << " Hz, " << byAgent;
            }
        }
    }
}

TEST_F(DiggerTest, AnAgentHoldsItSteadyOverAHoleUntilItIsDisabled) {
    Collider& cover = Box({0, -0.5f, 0}, {10, 1, 10});
    Block({2, -4, 0});
    NavAgent& agent = AddAgent();
    // The mesh was baked with the cover in place and the agent keeps to it, though the collider is
    // gone. The walk of two units ends above the block whose top is at -3.
    cover.SetEnabled(false);
    digger.walk = {1, 0, 0};
    RunFor(2);
    digger.walk = kZero;
    RunFor(5);
    for (const Vector3& seen : digger.seen) ASSERT_NEAR(seen.y, digger.seen[0].y, 0.002f);

    agent.SetEnabled(false);
    Simulate(5);
    // Five steps of free fall from rest drop only about 0.06. A larger drop would mean that fall
    // speed had built up while the agent held the body.
    EXPECT_GT(Feet().y, -0.2f);
    Simulate(50);
    EXPECT_THAT(Feet(), IsAt(2, -3, 0, 0.05f));
}

}  // namespace
}  // namespace engine
