/*
 * Builds the rat: a mesh for each coat, the clips, and a controller that leaps, runs, and rests
 * when asked. One table of joints serves them all, by index in the meshes and by name in the
 * clips. The coats and the controller are made once, on first use, and shared by the rats that
 * AddRat makes, so a change to a shared mesh shows on every rat that wears it.
 */
#include "content/art/animals/rat_model.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::animals {
namespace {

using namespace palette;
using engine::AnimationClip;
using engine::ClipPtr;
using engine::Ease;
using engine::kZero;
using engine::Playback;

// Matches the rows of kJoints, as the meshes use these values as bone indices. Ears and feet have
// one joint per pair and so move together, while each front paw has its own.
enum Bone { kRoot, kBody, kHead, kEars, kLeftPaw, kRightPaw, kFeet, kTail, kTailTip };

constexpr Joint kJoints[] = {
    {"Root", kNoParent, {0, 0, 0}},
    {"Body", kRoot, {0, 0.2f, -0.16f}},
    {"Head", kBody, {0, 0.3f, 0.17f}},
    {"Ears", kHead, {0, 0.42f, 0.2f}},
    {"LeftPaw", kBody, {-0.11f, 0.17f, 0.11f}},
    {"RightPaw", kBody, {0.11f, 0.17f, 0.11f}},
    {"Feet", kRoot, {0, 0.14f, -0.17f}},
    {"Tail", kRoot, {0, 0.16f, -0.33f}},
    {"TailTip", kTail, {0, 0.24f, -0.58f}},
};

void AddFace(MeshBuilder& m, Color fur) {
    m.Sphere(0.155f, fur).At(0, 0.34f, 0.24f);
    m.Cone(0.115f, 0.22f, fur, 8, 0.03f).Turn(95).At(0, 0.3f, 0.42f);
    m.Sphere(0.042f, kPink, 6).At(0, 0.295f, 0.54f);
    m.Box({0.028f, 0.06f, 0.015f}, kWhite).At(0.017f, 0.235f, 0.47f).MirrorX();
    m.Sphere(0.06f, kWhite, 7).At(0.085f, 0.4f, 0.335f).MirrorX();
    m.Sphere(0.036f, kInk, 6).At(0.103f, 0.405f, 0.366f).MirrorX();
    for (const float lift : {-0.035f, 0.035f}) {
        m.Rod({0.04f, 0.29f, 0.48f}, {0.22f, 0.29f + lift, 0.45f}, 0.005f, kCream, 3).MirrorX();
    }
}

engine::MeshPtr RatMesh(Color fur) {
    MeshBuilder m;
    m.Group([&] {
         m.Sphere(0.2f, fur).Scale(0.95f, 0.92f, 1.5f).At(0, 0.24f, -0.07f);
         m.Sphere(0.155f, kCream).Scale(0.95f, 0.8f, 1.45f).At(0, 0.16f, -0.04f);
     }).FollowBone(kBody);
    m.Group([&] { AddFace(m, fur); }).FollowBone(kHead);
    // Made around the origin, then turned and placed as one. The pink disc at 0.018 is just clear
    // of the ear's face, which is at half of the 0.03 thickness.
    m.Group([&] {
         m.Cylinder(0.115f, 0.03f, fur).Turn(90);
         m.Disc(0.08f, kPink).At(0, 0, 0.018f);
     })
        .Turn(0, 40)
        .At(0.135f, 0.52f, 0.18f)
        .MirrorX()
        .FollowBone(kEars);
    for (const Bone paw : {kLeftPaw, kRightPaw}) {
        const Vector3 shoulder = kJoints[paw].position, hand = shoulder + Vector3(0, -0.14f, 0.02f);
        m.Rod(shoulder, hand, 0.032f, fur, 5).FollowBone(paw);
        m.Sphere(0.04f, kPink, 5).At(hand).FollowBone(paw);
    }
    m.Sphere(0.1f, fur, 6).At(0.13f, 0.14f, -0.18f).MirrorX().FollowBone(kFeet);
    m.Box({0.07f, 0.04f, 0.17f}, kPink).At(0.15f, 0.02f, -0.12f).MirrorX().FollowBone(kFeet);

    // Both rods meet at the tip's own joint, so the tail bends there without a gap. The first
    // starts 0.08 ahead of its joint, inside the body, to hide its end.
    const Vector3 bend = kJoints[kTailTip].position, curl{0, 0.4f, -0.72f};
    m.Rod(kJoints[kTail].position + Vector3(0, 0, 0.08f), bend, 0.028f, kPink, 5).FollowBone(kTail);
    m.Rod(bend, curl, 0.021f, kPink, 5).FollowBone(kTailTip);
    m.Rod(curl, {0, 0.54f, -0.7f}, 0.014f, kPink, 5).FollowBone(kTailTip);
    return m.Build("Rat");
}

// Begins in mid-air and small, is full size by 0.15, peaks at 0.2 and touches down just as the
// clip ends, so that the run can take over.
ClipPtr Leap() {
    constexpr float kLength = 0.45f;
    return AnimationClip("RatLeap", kLength)
        .Move("Root", {{0, {0, 0.5f, 0}}, {0.2f, {0, 1.1f, 0}, Ease::OutQuad}, {kLength, kZero, Ease::InQuad}})
        .Scale("Root", {{0, Vector3(0.3f)}, {0.15f, engine::kOne, Ease::OutBack}})
        .Turn("Body", {{0, {-45, 0, 0}}, {kLength, {20, 0, 0}}})
        .Turn("LeftPaw", Hold({-80, 0, -30}))
        .Turn("RightPaw", Hold({-80, 0, 30}))
        .Turn("Feet", Hold({70, 0, 0}))
        .Share();
}

// One bound per loop: front paws and feet swing opposite ways, and at 0.12 the rat is both highest
// and most stretched.
ClipPtr Run() {
    constexpr float kLength = 0.24f;
    return AnimationClip("RatRun", kLength, Playback::Loop)
        .Move("Root", Sway(kLength, kZero, {0, 0.11f, 0}))
        .Scale("Root", Sway(kLength, {1, 1.05f, 0.88f}, {1, 0.94f, 1.12f}))
        .Turn("Body", Sway(kLength, {7, 0, 0}, {-10, 0, 0}))
        .Turn("Ears", Sway(kLength, {-5, 0, 0}, {-35, 0, 0}))
        .Turn("LeftPaw", Sway(kLength, {50, 0, 0}, {-70, 0, 0}))
        .Turn("RightPaw", Sway(kLength, {35, 0, 0}, {-55, 0, 0}))
        .Turn("Feet", Sway(kLength, {-30, 0, 0}, {70, 0, 0}))
        .Turn("Tail", Sway(kLength, {12, 10, 0}, {-18, -10, 0}))
        .Turn("TailTip", Sway(kLength, {-40, 0, 0}, {0, 0, 0}))
        .Share();
}

/// Upright on its haunches.
AnimationClip SittingUp(std::string name, float length) {
    // Returned before Share, so that the caller can add tracks of its own. Whole numbers of sways
    // let it loop at any length.
    return AnimationClip(std::move(name), length, Playback::Loop)
        .Turn("Tail", Sway(length, {0, -30, 0}, {0, 30, 0}, 2))
        .Turn("Ears", Sway(length, {0, 0, -9}, {0, 0, 9}, 4));
}

// The head hangs on the body's joint, so it has to turn back about as far as the body leans: -62
// and 68 leave 6. The paws alternate, six strokes each.
ClipPtr Wash() {
    constexpr float kLength = 2;
    return SittingUp("RatWash", kLength)
        .Turn("Body", Sway(kLength, {-62, 0, 0}, {-68, 0, 0}, 2))
        .Turn("Head", Sway(kLength, {68, -25, 0}, {68, 25, 0}))
        .Turn("LeftPaw", Sway(kLength, {-25, 0, 20}, {-75, 0, 25}, 6))
        .Turn("RightPaw", Sway(kLength, {-75, 0, -25}, {-25, 0, -20}, 6))
        .Share();
}

engine::ControllerPtr Controller() {
    using namespace engine::when;
    const auto controller = engine::AnimatorController::Create();
    controller->AddBool("IsResting");
    engine::AnimatorLayer& base = controller->Base();
    // No transition leads back to the leap, so running and resting never repeat it.
    base.Add(Leap()).After(1, "RatRun", {}, 0.05f);
    base.Add(Run()).To("RatWash", {Is("IsResting")});
    base.Add(Wash()).To("RatRun", {Not("IsResting")});
    // No transition here enters the dance, so it has to be started from outside. It gives way to
    // the run as soon as IsResting is false.
    base.Add(RatDance()).To("RatRun", {Not("IsResting")});
    return controller;
}

}  // namespace

const std::vector<engine::MeshPtr>& RatCoats() {
    // All are built on the same bones, so a rat can wear another coat with no change to its rig.
    static const std::vector<engine::MeshPtr> coats{RatMesh(kGrey), RatMesh(kWood), RatMesh(kPorcelain)};
    return coats;
}

// The root lands every 0.4, and each lean is timed to end on a landing. The last key is 360 and
// not 0, which makes a spin of the closing move and still ends facing as the loop begins.
ClipPtr RatDance() {
    constexpr float kLength = 2.4f;
    return SittingUp("RatDance", kLength)
        .Move("Root", Sway(kLength, kZero, {0, 0.14f, 0}, 6))
        .Turn("Root", {{0, kZero},
                       {0.4f, {0, 25, 12}, Ease::InOutSine},
                       {0.8f, {0, -25, -12}, Ease::InOutSine},
                       {1.2f, {0, 25, 12}, Ease::InOutSine},
                       {1.6f, {0, -25, -12}, Ease::InOutSine},
                       {kLength, {0, 360, 0}, Ease::InOutSine}})
        .Turn("Body", Hold({-78, 0, 0}))
        .Turn("Head", Sway(kLength, {55, 0, 0}, {80, 0, 0}, 6))
        .Turn("LeftPaw", Sway(kLength, {-100, 0, -50}, {20, 0, -60}, 3))
        .Turn("RightPaw", Sway(kLength, {20, 0, 60}, {-100, 0, 50}, 3))
        .Share();
}

Rig AddRat(engine::SceneObject& model) {
    static const engine::ControllerPtr controller = Controller();
    return AddRig(model, kJoints, RatCoats().front(), controller);
}

}  // namespace content::animals
