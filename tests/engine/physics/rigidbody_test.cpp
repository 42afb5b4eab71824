/*
 * Checks rigid bodies and joints against motion worked out by hand, one step being 0.02 s, so that
 * Simulate(50) is one second. Bodies are pushed, dropped or joined, and the tests then read
 * positions, velocities and hinge angles. The pile test stands apart: it builds a world of its own
 * twice and compares the two outcomes.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, PushesFollowMassDragAndFreezes) {
    const auto floating = [](Vector3 position) -> Rigidbody& {
        Rigidbody& body = AddBody(Box(position));
        body.useGravity = false;
        body.mass = 2;
        return body;
    };
    Rigidbody& thrown = floating({0, 0, 0});
    Rigidbody& dragged = floating({0, 10, 0});
    Rigidbody& frozen = floating({0, 20, 0});
    Rigidbody& kinematic = floating({0, 30, 0});
    Rigidbody& blasted = floating({0, 40, 0});
    Rigidbody& grazed = floating({0, 50, 0});
    dragged.drag = 1;
    frozen.constraints = BodyConstraints::FreezePositionZ;
    kinematic.isKinematic = true;
    // An impulse of 4 on a mass of 2 gives 2 units a second along X, and one of 2 gives 1 along Z.
    for (Rigidbody* body : {&thrown, &dragged, &frozen, &kinematic}) body->AddImpulse({4, 0, 2});
    blasted.AddExplosionForce(200, {-3, 40, 0});
    // The force acts for one step, so the body above gets 200 * 0.02 / 2 = 2 units a second. Here
    // the centre is 3 units away within a radius of 4, which leaves 1 - 3/4 of that, or 0.5.
    grazed.AddExplosionForce(200, {-3, 50, 0}, 4);
    Simulate(50);

    EXPECT_THAT(thrown.Position(), IsAt(2, 0, 1));
    EXPECT_NEAR(dragged.Velocity().x, 2 * std::exp(-1.0f), 0.01f);
    EXPECT_THAT(frozen.Position(), IsAt(2, 20, 0));
    EXPECT_THAT(kinematic.Position(), IsAt(0, 30, 0));
    EXPECT_THAT(blasted.Position(), IsAt(2, 40, 0));
    EXPECT_THAT(grazed.Position(), IsAt(0.5f, 50, 0));
}

TEST_F(RigidbodyTest, APlacedAndThrownBodyKeepsItsThrow) {
    Rigidbody& body = AddBody(Box(kZero));
    body.useGravity = false;
    Simulate();
    body.GetTransform().SetPosition({5, 5, 5});
    // The impulse comes between the move and the next step, and the move must not clear it: one
    // second at speed 1 leads from 5 to 6.
    body.AddImpulse({1, 0, 0});
    Simulate(50);
    EXPECT_THAT(body.Position(), IsAt(6, 5, 5));
}

TEST_F(RigidbodyTest, ADroppedToolLandsOnItsCollidersAndCanBeTakenBack) {
    Floor();
    Rigidbody& holder = AddBody(Box({9, 5, 0}), true);
    SceneObject& tool = holder.GetObject().AddChild("Tool", {-9, 0, 0});
    // The tool has no collider itself; the boxes on its children act for its body. Their
    // undersides are 1 + 0.5 below it, so it comes to rest at 1.5.
    for (const float x : {-1.0f, 1.0f}) tool.AddChild("Head", {x, -1, 0}).AddComponent<BoxCollider>();
    Rigidbody& body = AddBody(tool.GetTransform(), true);
    Simulate(20);

    body.isKinematic = false;
    Simulate(150);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.01f);

    body.isKinematic = true;
    // The tool is still the holder's child, so one unit up in local space is (9, 5 + 1, 0) in the
    // world.
    tool.GetTransform().SetLocalPosition(kUp);
    Simulate(20);
    EXPECT_THAT(body.Position(), IsAt(9, 6, 0));
}

std::vector<Vector3> ToppleAPile() {
    // The world lives as long as this call, so a second run starts empty, and the positions are
    // copied out before it goes.
    World world;
    SceneObject::Create("Floor").AddComponent<BoxCollider>().SetSize({100, 1, 100});
    std::vector<Transform*> crates;
    for (int i = 0; i < 20; ++i) {
        SceneObject& crate = SceneObject::Create("Crate");
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
        crates.emplace_back(&crate.GetTransform())->SetPosition({i % 3 * 0.4f, 2 + i * 1.1f, i % 2 * 0.3f});
    }
    for (int frame = 0; frame < 240; ++frame) world.Step(1.0f / 60);

    std::vector<Vector3> positions;
    for (const Transform* crate : crates) positions.push_back(crate->Position());
    return positions;
}

TEST(DeterminismTest, APileFallsTheSameWhereverItLiesInMemory) {
    const std::vector<Vector3> first = ToppleAPile();
    std::vector<std::vector<char>> clutter;
    for (int i = 0; i < 500; ++i) clutter.emplace_back(1 + i * 97 % 1500);
    // The blocks have sizes from 1 to 1500. Freeing those divisible by 3, such as 1 + 194 = 195
    // for i = 2, leaves holes, so the second pile is likely to get other addresses.
    std::erase_if(clutter, [](const auto& block) { return block.size() % 3 == 0; });

    EXPECT_EQ(ToppleAPile(), first);
    // The floor's top is at 0.5, so a crate lying flat on it has its centre at 1.
    for (const Vector3& position : first) EXPECT_GT(position.y, 0.95f);
}

class JointTest : public PhysicsTest {
protected:
    /// Two units wide, hinged at the origin and reaching along +X.
    static HingeJoint& Door() {
        BoxCollider& leaf = Box(kZero, {2, 2, 0.1f});
        // The leaf spans 0.1 to 2.1 in height and so clears a floor whose top is at 0.
        leaf.SetCenter({1, 1.1f, 0});
        AddBody(leaf);
        auto& hinge = leaf.GetObject().AddComponent<HingeJoint>();
        hinge.axis = kUp;
        return hinge;
    }
};

TEST_F(JointTest, AMotorTurnsAHingeUpToItsLimits) {
    HingeJoint& hinge = Door();
    hinge.useMotor = hinge.useLimits = true;
    hinge.limits = {-20, 70};
    hinge.motor = {45, 100};
    Simulate(50);
    EXPECT_NEAR(hinge.Angle(), 45, 2);
    EXPECT_NEAR(hinge.GetTransform().EulerAngles().y, 45, 2);
    // Two more seconds at 45 degrees would lead to 135, but the limit stops the door at 70.
    Simulate(100);
    EXPECT_NEAR(hinge.Angle(), 70, 2);
    hinge.motor.targetVelocity = -90;
    Simulate(100);
    EXPECT_NEAR(hinge.Angle(), -20, 2);
    EXPECT_THAT(hinge.GetTransform().Position(), IsAt(0, 0, 0, 0.02f));
}

TEST_F(JointTest, AWalkerPushesADoorOpenAndItsMotorClosesIt) {
    Floor();
    HingeJoint& hinge = Door();
    hinge.useMotor = true;
    auto& walker = Place({1.2f, 1, -1}).AddComponent<CapsuleCollider>();
    Rigidbody& body = AddBody(walker);
    body.constraints = BodyConstraints::FreezeRotation;

    for (const bool isKinematic : {true, false}) {
        body.isKinematic = isKinematic;
        float widest = 0;
        for (int step = 0; step < 400; ++step) {
            // The target speed is the angle left to close: a door at -60 is driven back at 60
            // degrees a second and slows down as it shuts.
            hinge.motor = {-hinge.Angle(), 3};
            walker.GetTransform().SetPosition({1.2f, 1, -1 + step * 0.1f});
            Simulate();
            widest = std::max(widest, -hinge.Angle());
            ASSERT_THAT(hinge.GetTransform().Position(), IsAt(0, 0, 0, 0.03f));
        }
        // At 55 degrees the leaf's tip is at 2 * cos 55 = 1.15 along X, short of the walker's
        // centre at 1.2, so the way is open.
        EXPECT_GT(widest, 55);
        EXPECT_NEAR(hinge.Angle(), 0, 2);
    }
}

TEST_F(JointTest, AChainOfSlotsFollowsItsCarrierAndItsAnchors) {
    Rigidbody& carrier = AddBody(Place(kZero).GetTransform(), true);
    Rigidbody* below = &carrier;
    FixedJoint* top = nullptr;
    for (int i = 1; i <= 8; ++i) {
        // The slots are all direct children of the carrier and are linked to each other by joints
        // alone, so destroying one later does not take the next along.
        SceneObject& slot = carrier.GetObject().AddChild("Slot", {0, i * 0.3f, 0});
        top = &slot.AddComponent<FixedJoint>();
        top->connectedBody = below;
        top->massScale = 0.7f;
        top->connectedMassScale = 0.5f;
        below = &AddBody(*top);
        below->useGravity = false;
        below->mass = 0.02f;
    }
    for (int step = 1; step <= 50; ++step) {
        carrier.GetTransform().SetPositionAndRotation({step * 0.1f, 0, 0}, Euler(0, step * 3, 0));
        Simulate();
    }
    top->autoConfigureConnectedAnchor = false;
    // Slot 7 is at 7 * 0.3 = 2.1, and an anchor one unit above it puts slot 8 at 3.1.
    top->connectedAnchor = {0, 1, 0};
    Simulate(100);
    EXPECT_THAT(below->Position(), IsAt(5, 3.1f, 0, 0.02f));

    Destroy(top->connectedBody->GetObject());
    below->useGravity = true;
    // Without its joint the last slot falls about 4.9 units in this second, from 3.1 to below 0.
    Simulate(50);
    EXPECT_LT(below->Position().y, 0);
}

}  // namespace
}  // namespace engine
