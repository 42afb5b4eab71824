/*
 * Builds the mole: a mesh of simple solids, its clips, and the controller that switches between
 * them. The mesh is laid out in the model's space and tied to joints by index, while the clips
 * find the same joints by name. A joint's name, its row and its Bone value therefore have to
 * change together. Parameters choose the state, and events in the clips mark the moments of a
 * blow, a dive and a return.
 */
#include "content/art/animals/mole_model.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "engine/world/scene_object.h"

namespace content::animals {
namespace {

using namespace palette;
using engine::AnimationClip;
using engine::ClipPtr;
using engine::Ease;
using engine::kOne;
using engine::kZero;
using engine::Playback;

enum Bone { kRoot, kBody, kHead, kEyes, kNose, kLeftArm, kRightArm, kLeftFoot, kRightFoot };

// In the order of Bone, whose values index this table and the rig's bones. Places are not offsets
// from the parent: the nose at 0.53 is 0.05 above the head joint at 0.48.
constexpr Joint kJoints[] = {
    {"Root", kNoParent, {0, 0, 0}},
    {"Body", kRoot, {0, 0.12f, 0}},
    {"Head", kBody, {0, 0.48f, 0}},
    {"Eyes", kHead, {0, 0.61f, 0.2f}},
    {"Nose", kHead, {0, 0.53f, 0.3f}},
    {"LeftArm", kBody, {-0.22f, 0.41f, 0.06f}},
    {"RightArm", kBody, {0.22f, 0.41f, 0.06f}},
    {"LeftFoot", kRoot, {-0.13f, 0.12f, 0}},
    {"RightFoot", kRoot, {0.13f, 0.12f, 0}},
};

constexpr Color kFur = kGrey.Shaded(0.75f);
constexpr Vector3 kLampPlace{0, 0.77f, 0.22f};
constexpr Vector3 kUnderground{0, -0.7f, 0};

void AddHead(MeshBuilder& m) {
    m.Sphere(0.225f, kFur, 10).At(0, 0.56f, 0.02f);
    m.Cone(0.115f, 0.16f, kSkinTones[0], 8, 0.05f).Turn(90).At(0, 0.52f, 0.26f);
    m.Box({0.04f, 0.065f, 0.02f}, kWhite).At(0.023f, 0.425f, 0.27f).MirrorX();
    m.Sphere(0.045f, kPink, 6).Scale(1, 0.7f, 0.6f).At(0.16f, 0.52f, 0.165f).MirrorX();
    m.Torus(0.066f, 0.013f, kGold, 10, 4).Turn(90, 18).At(0.085f, 0.61f, 0.225f).MirrorX();

    m.Dome(0.215f, kYellow, 10).Scale(1, 0.85f, 1).At(0, 0.69f, 0);
    m.Cylinder(0.255f, 0.025f, kGold, 12).At(0, 0.695f, 0.02f);
    m.Cylinder(0.068f, 0.09f, kIron, 8).Turn(90).At(kLampPlace - Vector3(0, 0, 0.035f));
    // The casing's front is at -0.035 + 0.09 / 2 = 0.01 from the lamp's place. The lens sits 0.002
    // further out, or the two would flicker.
    m.Disc(0.054f, kWhite, 8).At(kLampPlace + Vector3(0, 0, 0.012f));
}

void AddArm(MeshBuilder& m, Bone arm) {
    // The paw's sideways step takes its sign from the shoulder, so one function serves both arms:
    // -0.22 gives -0.066 on the left, and 0.22 gives 0.066 on the right.
    const Vector3 shoulder = kJoints[arm].position, paw = shoulder + Vector3(shoulder.x * 0.3f, -0.15f, 0.04f);
    m.Group([&] {
         m.Rod(shoulder, paw, 0.055f, kFur);
         m.Sphere(0.095f, kPink, 7).Scale(1, 1, 0.65f).At(paw);
         m.Cone(0.026f, 0.1f, kCream, 4).Turn(180).At(paw + Vector3(-0.05f, -0.11f, 0)).Repeat(3, {0.05f, 0, 0});
     }).FollowBone(arm);
}

engine::MeshPtr MoleMesh() {
    MeshBuilder m;
    m.Group([&] {
         m.Sphere(0.27f, kFur, 10).At(0, 0.3f, 0);
         m.Sphere(0.2f, kSkinTones[0]).Scale(1, 1, 0.7f).At(0, 0.27f, 0.145f);
         m.Torus(0.2f, 0.035f, kRed, 10, 4).At(0, 0.44f, 0);
         m.Cone(0.04f, 0.14f, kPink, 5).Turn(-60).At(0, 0.18f, -0.29f);
     }).FollowBone(kBody);
    m.Group([&] { AddHead(m); }).FollowBone(kHead);
    // On a bone of their own, so that a clip can squash the eyes without the head.
    m.Sphere(0.058f, kWhite, 7).At(0.082f, 0.61f, 0.195f).MirrorX().FollowBone(kEyes);
    m.Sphere(0.032f, kInk, 6).At(0.085f, 0.61f, 0.233f).MirrorX().FollowBone(kEyes);
    m.Sphere(0.062f, kPink, 7).At(0, 0.535f, 0.36f).FollowBone(kNose);
    AddArm(m, kLeftArm);
    AddArm(m, kRightArm);
    for (const Bone foot : {kLeftFoot, kRightFoot}) {
        m.Sphere(0.08f, kPink, 6).Scale(1, 0.55f, 1.5f).At(kJoints[foot].position.x, 0.04f, 0.08f).FollowBone(foot);
    }
    return m.Build("Mole");
}

ClipPtr Waddle() {
    // As long as the idle clip, with which it is blended in step.
    constexpr float kLength = 2.4f;
    // A stride takes 0.3. The root bobs twice in each, so the mole is lowest at both ends of its
    // roll and highest as it passes the middle.
    constexpr int kStrides = 8;
    return AnimationClip("MoleWaddle", kLength, Playback::Loop)
        .Move("Root", Sway(kLength, kZero, {0, 0.06f, 0}, 2 * kStrides))
        .Turn("Body", Sway(kLength, {10, 0, -11}, {10, 0, 11}, kStrides))
        .Turn("LeftArm", Sway(kLength, {-50, 0, -25}, {40, 0, -25}, kStrides))
        .Turn("RightArm", Sway(kLength, {40, 0, 25}, {-50, 0, 25}, kStrides))
        .Turn("LeftFoot", Sway(kLength, {45, 0, 0}, {-45, 0, 0}, kStrides))
        .Turn("RightFoot", Sway(kLength, {-45, 0, 0}, {45, 0, 0}, kStrides))
        .Share();
}

// Each arm swings twice in a loop, opposite to the other, yet OnHit comes once, at 0.3, when both
// are at the end of a swing. The head turns back 14 of the body's 24 degrees.
ClipPtr Scrabble() {
    constexpr float kLength = 0.6f;
    return AnimationClip("MoleDig", kLength, Playback::Loop)
        .Turn("Body", Sway(kLength, {24, -10, 0}, {24, 10, 0}, 2))
        .Turn("Head", Hold({-14, 0, 0}))
        .Turn("LeftArm", Sway(kLength, {-150, 0, 0}, {-35, 0, 0}, 2))
        .Turn("RightArm", Sway(kLength, {-35, 0, 0}, {-150, 0, 0}, 2))
        .Scale("Eyes", Hold({1, 0.6f, 1}))
        .Event(kLength / 2, "OnHit")
        .Share();
}

/// Paws up, and all atremble.
ClipPtr Surrender() {
    constexpr float kLength = 0.5f;
    return AnimationClip("MoleCaught", kLength, Playback::Loop)
        .Turn("Body", Sway(kLength, {-8, 0, -3}, {-8, 0, 3}, 4))
        .Turn("LeftArm", Hold({-170, 0, -25}))
        .Turn("RightArm", Hold({-170, 0, 25}))
        .Scale("Eyes", Hold({1.15f, 1.4f, 1.15f}))
        .Share();
}

// The root has shrunk to nothing by 0.3, and OnEnterGround waits until 0.32, when there is no mole
// left to see. The full turn ends facing as it began.
ClipPtr Dive() {
    constexpr float kLength = 0.35f;
    return AnimationClip("MoleDive", kLength)
        .Move("Root", {{0, kZero}, {0.14f, {0, 0.3f, 0}, Ease::OutQuad}, {0.3f, kUnderground, Ease::InQuad}})
        .Turn("Root", {{0, kZero}, {0.3f, {0, 360, 0}}})
        .Scale("Root", {{0.2f, kOne}, {0.3f, kZero}})
        .Event(0.32f, "OnEnterGround")
        .Share();
}

// Starts at the place and size with which the dive ends, so the two join without a blend.
// OnGroundExitComplete comes at 0.42, after the landing at 0.38 but before the squash has fully
// eased out.
ClipPtr Surface() {
    constexpr float kLength = 0.45f;
    return AnimationClip("MoleSurface", kLength)
        .Move("Root", {{0, kUnderground}, {0.22f, {0, 0.35f, 0}, Ease::OutQuad}, {0.38f, kZero, Ease::InQuad}})
        .Scale("Root",
               {{0, kZero}, {0.1f, {0.85f, 1.2f, 0.85f}}, {0.34f, kOne}, {0.4f, {1.2f, 0.8f, 1.2f}}, {kLength, kOne}})
        .Turn("LeftArm", Hold({0, 0, -130}))
        .Turn("RightArm", Hold({0, 0, 130}))
        .Event(0.05f, "OnGroundExit")
        .Event(0.42f, "OnGroundExitComplete")
        .Share();
}

// Transitions name their target by the clip's name, as MoleDig for Scrabble, so a renamed clip has
// to be renamed here too. Digging and being caught are linked only through MoleIdle: a mole caught
// at its digging goes on until Mine is cleared.
engine::ControllerPtr Controller() {
    using namespace engine::when;
    constexpr float kQuick = 0.05f;
    const auto controller = engine::AnimatorController::Create();
    for (const char* name : {"Mine", "Caught", "Warp"}) controller->AddBool(name);
    controller->AddFloat("MineSpeed", 1);
    controller->AddFloat("Magnitude");

    // Every state gives way to a warp: the mole cannot move again until it has dived and come up.
    engine::AnimatorLayer& base = controller->Base();
    base.AddBlend("MoleIdle", "Magnitude", {{0.15f, MoleIdle()}, {0.5f, Waddle()}})
        .To("MoleDive", {Is("Warp")}, kQuick)
        .To("MoleCaught", {Is("Caught")})
        .To("MoleDig", {Is("Mine")});
    base.Add(Scrabble()).SpeedFrom("MineSpeed").To("MoleDive", {Is("Warp")}, kQuick).To("MoleIdle", {Not("Mine")});
    base.Add(Surrender()).To("MoleDive", {Is("Warp")}, kQuick).To("MoleIdle", {Not("Caught")});
    // The dive and the surfacing heed no parameter and play through. A Warp still set on the
    // return to MoleIdle starts another dive.
    base.Add(Dive()).After(1, "MoleSurface", {}, 0);
    base.Add(Surface()).After(1, "MoleIdle", {}, kQuick);
    return controller;
}

}  // namespace

// The length has to stay equal to Waddle's. The sways each fit a whole number of times, so the
// loop closes; the blink falls between 1.5 and 1.68.
ClipPtr MoleIdle() {
    constexpr float kLength = 2.4f;
    return AnimationClip("MoleIdle", kLength, Playback::Loop)
        .Scale("Body", Sway(kLength, kOne, {1.03f, 0.96f, 1.03f}, 2))
        .Turn("Head", Sway(kLength, {-6, -22, -4}, {-6, 22, 4}))
        .Scale("Nose", Sway(kLength, kOne, Vector3(1.2f), 6))
        .Scale("Eyes", {{1.5f, kOne}, {1.58f, {1, 0.1f, 1}}, {1.68f, kOne}})
        .Turn("LeftArm", Sway(kLength, {-35, 0, 0}, {-45, 0, 0}, 2))
        .Turn("RightArm", Sway(kLength, {-35, 0, 0}, {-45, 0, 0}, 2))
        .Share();
}

MoleRig AddMole(engine::SceneObject& model) {
    const Rig rig = AddRig(model, kJoints, MoleMesh(), Controller());
    // A child's position is relative to its parent, so the head joint's place is taken off. The
    // offset (0, 0.29, 0.22) lands on the lamp drawn on the helmet, and follows the head.
    return {rig, rig.skin.bones.at(kHead)->GetObject().AddChild("Lamp", kLampPlace - kJoints[kHead].position)};
}

}  // namespace content::animals
