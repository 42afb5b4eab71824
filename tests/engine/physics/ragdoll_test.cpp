/*
 * Lets a jointed figure fall, lie, blend back and stand, and reads where its head and hips are to
 * tell what moves them. The fixture builds skeleton and limbs; a test then picks a mode, runs the
 * world for some seconds and compares the bones with the pose they were built in. That pose has
 * the hips at 2 + 0.8 = 2.8 and the head at 2.8 + 0.5 = 3.3.
 */
#include "engine/physics/ragdoll.h"

#include "physics_test.h"

namespace engine {
namespace {

/// A figure that stands at height 2 with nothing under it, and that no clip moves.
class RagdollTest : public PhysicsTest {
protected:
    RagdollTest() {
        ragdoll.limbs = {{hips, {0, 0.5f, 0}, 0.2f, 6}, {head, {0, 0.4f, 0}, 0.2f, 2}};
        // Thigh and shin reach 0.4 down each, so the legs end at 2.8 - 0.8 = 2, the height of the
        // figure's own origin.
        for (const float side : {-0.12f, 0.12f}) {
            SceneObject& thigh = hips.GetObject().AddChild("Thigh", {side, 0, 0});
            ragdoll.limbs.push_back({thigh.GetTransform(), {0, -0.4f, 0}, 0.1f, 2});
            ragdoll.limbs.push_back({thigh.AddChild("Shin", {0, -0.4f, 0}).GetTransform(), {0, -0.4f, 0}, 0.1f, 1.5f});
        }
    }

    // Members are initialised in this order, parent before child, and the constructor's body needs
    // them all.
    SceneObject& figure = Place({5, 2, 0});
    Transform& hips = figure.AddChild("Hips", {0, 0.8f, 0}).GetTransform();
    Transform& head = hips.GetObject().AddChild("Head", {0, 0.5f, 0}).GetTransform();
    Ragdoll& ragdoll = figure.AddComponent<Ragdoll>();
};

TEST_F(RagdollTest, FallsOnItsBackLiesStillAndBlendsBackEveryTime) {
    for (const float power : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(power);
        ragdoll.musclePower = power;
        ragdoll.SetMode(RagdollMode::Falling);
        RunFor(3);
        const Vector3 lying = head.Position();
        // The figure's own floor is at its origin, height 2, and the head's radius of 0.2 rests on
        // it.
        EXPECT_NEAR(lying.y, 2.2f, 0.15f);
        EXPECT_LT(lying.z, -0.5f);
        RunFor(1);
        EXPECT_THAT(head.Position(), IsNear(lying, 0.03f));
        EXPECT_THAT(figure.GetTransform().Position(), IsAt(5, 2, 0));

        ragdoll.blend = 0.5f;
        Step();
        EXPECT_NEAR(head.Position().y, 2.85f, 0.2f);
        ragdoll.blend = 0;
        Step();
        EXPECT_THAT(head.Position(), IsAt(5, 3.3f, 0));
        // The next pass starts from the standing pose. It sets no blend, so switching modes has to
        // undo the 0 left here.
        ragdoll.SetMode(RagdollMode::Off);
    }
}

TEST_F(RagdollTest, WithoutItsOwnFloorItLandsOnTheSceneryAndSwitchingOffStandsItUp) {
    Floor();
    ragdoll.hasOwnFloor = false;
    ragdoll.SetMode(RagdollMode::Falling);
    RunFor(3);
    EXPECT_NEAR(hips.Position().y, 0.2f, 0.15f);
    ragdoll.SetMode(RagdollMode::Off);
    EXPECT_THAT(head.Position(), IsAt(5, 3.3f, 0));
}

TEST_F(RagdollTest, SomethingThrownAtTheFallenFigureStrikesItButItsOwnBodyNeverDoes) {
    // The character's own body encloses the limbs; it must not push them apart.
    figure.AddComponent<CapsuleCollider>().SetHeight(2);
    Rigidbody& own = AddBody(ragdoll);
    own.useGravity = false;
    ragdoll.SetMode(RagdollMode::Falling);
    RunFor(3);
    const Vector3 lying = head.Position();
    ASSERT_LT(lying.z, -0.5f) << "it falls on its back as without a body";
    EXPECT_THAT(figure.GetTransform().Position(), IsAt(5, 2, 0));

    // A ball that would pass through the head two units on, were nothing there.
    SceneObject& ball = Place(lying + Vector3(-2, 0, 0), "Ball");
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(0.15f);
    Rigidbody& body = AddBody(sphere);
    body.useGravity = false;
    body.SetVelocity({6, 0, 0});
    // With nothing in its way the ball would cover 6 * 0.8 = 4.8 units and end well past the head.
    RunFor(0.8f);
    EXPECT_LT(ball.GetTransform().Position().x, lying.x) << "the ball went through the head";
    EXPECT_LT(body.Velocity().x, 3) << "the ball lost its way on the head";
    EXPECT_GT(Distance(head.Position(), lying), 0.05f) << "the head took the blow";
}

TEST_F(RagdollTest, StandingLagsBehindTheAnimationAndCatchesUp) {
    ragdoll.SetMode(RagdollMode::Standing);
    RunFor(1);
    EXPECT_THAT(head.Position(), IsAt(5, 3.3f, 0));

    head.SetLocalEulerAngles({60, 0, 0});
    Step(2);
    // Two steps are too few to turn even half of the 60 degrees; a second later less than one may
    // be left.
    EXPECT_GT(Angle(head.Rotation(), Euler(60, 0, 0)), 30);
    RunFor(1);
    EXPECT_LT(Angle(head.Rotation(), Euler(60, 0, 0)), 1);
}

}  // namespace
}  // namespace engine
