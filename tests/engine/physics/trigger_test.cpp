/*
 * Moves colliders in and out of trigger zones and compares the exact list of events that listeners
 * wrote down. Listeners store events as lines such as "enter Walker"; Take hands them over and
 * empties the store, so an expectation covers what came since the last Take. The fixture's zone
 * has no body at first, and its events come about through the body on the other side. The last
 * test does the same for contacts between solids.
 */
#include "engine/physics/contact.h"
#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class Listener : public Component {
public:
    Lines Take() { return std::exchange(_heard, {}); }

    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        _heard.push_back("enter " + other.GetObject().Name());
        // The hook runs after the line is stored, so a hook that switches off its own object still
        // leaves the enter on record.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { _heard.push_back("stay " + other.GetObject().Name()); }
    void OnTriggerExit(Collider& other) override { _heard.push_back("exit " + other.GetObject().Name()); }

    Lines _heard;
};

/// A trigger at the origin, and a kinematic walker beside it.
class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() { zone.SetTrigger(true); }

    static Listener& Listen(Component& beside) { return beside.GetObject().AddComponent<Listener>(); }

    Lines ZoneHears() {
        Simulate();
        return zoneListener.Take();
    }

    // Expects enter and stay from the same step: the first stay does not wait for the step after.
    void WalkIn() {
        walker.GetTransform().SetPosition(kZero);
        ASSERT_THAT(ZoneHears(), ElementsAre("enter Walker", "stay Walker"));
    }

    // The zone spans -1 to 1 and the walker starts at 4.5 to 5.5, clear of it. Each listener or
    // body is made from the collider above it, so the order of these members matters.
    BoxCollider& zone = Box(kZero, Vector3(2), "Zone");
    Listener& zoneListener = Listen(zone);
    BoxCollider& walker = Box({5, 0, 0}, kOne, "Walker");
    Rigidbody& body = AddBody(walker, true);
};

TEST_F(TriggerTest, AnUprightCapsuleBesideABoxIsInsideOnlyWhenItTouches) {
    zone.SetSize({1, 4, 1});
    zone.SetCenter({0, -0.5f, 0});
    SceneObject& person = SceneObject::Create("Person");
    auto& capsule = person.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.6f);
    person.AddComponent<Rigidbody>().isKinematic = true;

    // The box reaches 0.5 along X and the capsule's radius is 0.35, so they touch below 0.85. The
    // samples 0.845 and 0.865 lie on either side of that limit, and none falls on it.
    for (float x = 0.705f; x < 1; x += 0.02f) {
        // At the greatest height, 1.55, the capsule's straight part begins at 1.55 - 0.45 = 1.1,
        // still below the box's top at 1.5, so the height does not change the answer.
        for (float y = 0; y < 1.6f; y += 0.05f) {
            for (const float z : {0.0f, 0.2f}) {
                person.GetTransform().SetPosition({x, y, z});
                ASSERT_EQ(std::ranges::count(ZoneHears(), "stay Person") == 1, x < 0.85f)
                    << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST_F(TriggerTest, BothSidesAndTheBodyHearEnterStayAndExit) {
    auto& hand = walker.GetObject().AddChild("Hand", {-2, 0, 0}).AddComponent<SphereCollider>();
    Listener& onHand = Listen(hand);
    Listener& onBody = Listen(body);
    EXPECT_THAT(ZoneHears(), IsEmpty());

    // The hand is two units to the left of the walker. It now spans 0.5 to 1.5 and overlaps the
    // zone, while the walker's own box stays outside.
    walker.GetTransform().SetPosition({3, 0, 0});
    Simulate(3);
    walker.GetTransform().SetPosition({9, 0, 0});
    Simulate(2);

    const Lines heard{"enter Zone", "stay Zone", "stay Zone", "stay Zone", "exit Zone"};
    EXPECT_EQ(onHand.Take(), heard);
    EXPECT_EQ(onBody.Take(), heard);
    EXPECT_THAT(zoneListener.Take(), ElementsAre("enter Hand", "stay Hand", "stay Hand", "stay Hand", "exit Hand"));
}

TEST_F(TriggerTest, ARestingBodyStaysInEveryStep) {
    Floor();
    body.isKinematic = false;
    walker.GetTransform().SetPosition({0, 0.5f, 0});
    Simulate(300);
    const Lines heard = zoneListener.Take();
    // One enter and 300 stays: a body at rest must not drop out of the reports.
    EXPECT_EQ(heard.size(), 301u);
    EXPECT_EQ(std::ranges::count(heard, "stay Walker"), 300);
}

TEST_F(TriggerTest, AWarpSendsExitsThenEntersThenStays) {
    Box({20, 0, 0}, kOne, "Far").SetTrigger(true);
    // This one spans -10 to 30 and holds both places, so the jump gives it a stay but neither an
    // exit nor an enter.
    Box({10, 0, 0}, {40, 1, 1}, "Long").SetTrigger(true);
    Listener& listener = Listen(walker);
    WalkIn();
    listener.Take();

    walker.GetTransform().SetPosition({20, 0, 0});
    Simulate();
    EXPECT_THAT(listener.Take(), ElementsAre("exit Zone", "enter Far", "stay Far", "stay Long"));
}

TEST_F(TriggerTest, ItTakesABodyOnOneSideAndNotTheSameOnBoth) {
    // Wall and zone overlap from the start, but neither has a body, so the zone hears nothing of
    // the wall yet.
    Box(kZero, kOne, "Wall");
    walker.SetTrigger(true);
    WalkIn();

    // As the walker's child the zone belongs to the walker's body. The walker counts as the same
    // body and leaves, and the wall enters because there is now a body on one side.
    zone.GetTransform().SetParent(&walker.GetTransform());
    EXPECT_THAT(ZoneHears(), ElementsAre("exit Walker", "enter Wall", "stay Wall"));

    AddBody(zone, true);
    EXPECT_THAT(ZoneHears(), ElementsAre("enter Walker", "stay Walker", "stay Wall"));
}

TEST_F(TriggerTest, DisablingSendsNoExitAndEnablingEntersAgain) {
    WalkIn();
    zone.SetEnabled(false);
    EXPECT_THAT(ZoneHears(), IsEmpty());
    zone.SetEnabled(true);
    EXPECT_THAT(ZoneHears(), ElementsAre("enter Walker", "stay Walker"));

    // Switched off and on between two steps, the walker enters anew with no exit before it.
    walker.GetObject().SetActive(false);
    walker.GetObject().SetActive(true);
    EXPECT_THAT(ZoneHears(), ElementsAre("enter Walker", "stay Walker"));

    Destroy(walker.GetObject());
    ZoneHears();
    EXPECT_THAT(ZoneHears(), IsEmpty());
}

TEST_F(TriggerTest, WhatComesAndGoesBetweenStepsIsNeverHeard) {
    for (const bool movesFirst : {false, true}) {
        BoxCollider& passer = Box({5, 0, 0}, kOne, "Passer");
        AddBody(passer, true);
        if (movesFirst) {
            Simulate();
            passer.GetTransform().SetPosition(kZero);
            // A query brings the world up to date with the move before the next step.
            Ref<Collider> found[4];
            // The passer alone is counted: the walker is still at 5, and the query ignores the
            // zone as a trigger.
            EXPECT_EQ(physics::OverlapSphere(kZero, 0.1f, found, LayerMask::All(), physics::Triggers::Ignore), 1);
        } else {
            passer.GetTransform().SetPosition(kZero);
        }
        passer.SetEnabled(false);
        EXPECT_THAT(ZoneHears(), IsEmpty());
        Destroy(passer.GetObject());
    }
    WalkIn();
}

TEST_F(TriggerTest, APickupThatHidesItselfIsStillHeardByTheWalker) {
    Listener& listener = Listen(walker);
    // The zone vanishes during its own enter. The walker must still be told of it, and neither
    // side gets a stay or an exit.
    zoneListener.onEnter = [&](Collider&) { zone.GetObject().SetActive(false); };
    walker.GetTransform().SetPosition(kZero);
    Simulate(2);
    EXPECT_THAT(listener.Take(), ElementsAre("enter Zone"));
    EXPECT_THAT(zoneListener.Take(), ElementsAre("enter Walker"));
}

TEST_F(TriggerTest, FollowsLayersSizeAndScaleWhileNothingMoves) {
    const int ghost = Layers::Named("Ghost");
    // Each way parts the two when given true and has to undo that wholly when given false, since
    // the next way starts from an overlap.
    const std::function<void(bool)> ways[] = {
        [&](bool apart) { walker.SetExcludedLayers(apart ? LayerMask::Of({"Default"}) : LayerMask{}); },
        [&](bool apart) { walker.GetObject().SetLayer(apart ? ghost : 0); },
        [&](bool apart) { physics::SetLayersMeet(0, 0, !apart); },
        [&](bool apart) { zone.SetSize(Vector3(apart ? 0.2f : 2)); },
        [&](bool apart) {
            zone.GetTransform().SetLocalScale({apart ? 0 : 1, 1, 1});
        },
    };
    physics::SetLayerMeetsOnly(ghost, {});
    WalkIn();
    // Here the walker spans 0.5 to 1.5, out of reach of a zone that is shrunk to 0.1 on either
    // side or flattened to 0 along X.
    walker.GetTransform().SetPosition({1, 0, 0});

    for (const auto& setApart : ways) {
        setApart(true);
        EXPECT_THAT(ZoneHears(), ElementsAre("exit Walker"));
        setApart(false);
        EXPECT_THAT(ZoneHears(), ElementsAre("enter Walker", "stay Walker"));
    }
}

TEST_F(TriggerTest, ABodyThatFallsInIsHeardInTheStepThatItArrives) {
    Rigidbody& stone = AddBody(Box({0, 1.6f, 0}, kOne, "Stone"));
    // The underside starts at 1.1, and 10 * 0.02 = 0.2 takes it below the zone's top at 1. The
    // enter can come in this step only if overlaps are found after bodies have moved.
    stone.SetVelocity({0, -10, 0});
    EXPECT_THAT(ZoneHears(), ElementsAre("enter Stone", "stay Stone"));
}

// A walker that moves while the zone stands still finds it where it last went, and only while it is a trigger.
TEST_F(TriggerTest, AWalkerFindsTheZoneWhereItWentAndOnceItBecameATrigger) {
    zone.SetTrigger(false);
    Simulate();
    zone.SetTrigger(true);
    Simulate();
    WalkIn();

    zone.GetTransform().SetPosition({10, 0, 0});
    EXPECT_THAT(ZoneHears(), ElementsAre("exit Walker"));
    walker.GetTransform().SetPosition({10, 0, 0});
    EXPECT_THAT(ZoneHears(), ElementsAre("enter Walker", "stay Walker"));

    // Turning solid sends an exit, whereas disabling the zone sends none.
    zone.SetTrigger(false);
    EXPECT_THAT(ZoneHears(), ElementsAre("exit Walker"));
    walker.GetTransform().SetPosition({10.5f, 0, 0});
    EXPECT_THAT(ZoneHears(), IsEmpty());
}

TEST_F(TriggerTest, ChangesThatKeepTheOverlapSendNothingNew) {
    WalkIn();
    // A new size, a new parent and a new kind of body all leave the walker inside, so the pair has
    // to be recognised as the one already known.
    walker.SetSize(Vector3(0.7f));
    walker.GetTransform().SetParent(&Place(kOne).GetTransform());
    body.isKinematic = false;
    EXPECT_THAT(ZoneHears(), ElementsAre("stay Walker"));
}

class ContactListener : public Component {
public:
    Lines heard;
    Vector3 normal;

private:
    void OnContactEnter(const Contact& contact) override {
        heard.push_back("enter " + contact.other.GetObject().Name());
        normal = contact.normal;
    }
    void OnContactExit(const Contact& contact) override { heard.push_back("exit " + contact.other.GetObject().Name()); }
};

TEST_F(PhysicsTest, SolidsReportOneContactFromLandingToTakeOff) {
    auto& onFloor = Floor().GetObject().AddComponent<ContactListener>();
    Rigidbody& crate = AddBody(Box({0, 1, 0}, kOne, "Crate"));
    auto& onCrate = crate.GetObject().AddComponent<ContactListener>();
    Simulate(100);
    crate.AddImpulse({0, 5, 0});
    Simulate(10);

    EXPECT_THAT(onCrate.heard, ElementsAre("enter Floor", "exit Floor"));
    EXPECT_THAT(onFloor.heard, ElementsAre("enter Crate", "exit Crate"));
    // Each side gets the normal that points from the other towards itself.
    EXPECT_THAT(onCrate.normal, IsAt(0, 1, 0));
    EXPECT_THAT(onFloor.normal, IsAt(0, -1, 0));
}

}  // namespace
}  // namespace engine
