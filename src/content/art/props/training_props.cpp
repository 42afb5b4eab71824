/*
 * Builds the exercise machines as meshes from boxes, cylinders and other primitives. Each function
 * fills a MeshBuilder of its own and returns what it builds; they share no state, so they can be
 * called in any order. Machines with moving pieces are split into several meshes that fit together
 * only by numbers. Some of these are constants in the header, such as kBeltHeight, and others are
 * literals that two functions have to agree on. TreadmillBelt and BeltTexture are tied in the same
 * way, by texture coordinates.
 */
#include "content/art/props/training_props.h"

#include "content/art/character/poses.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;
using poses::kSeatHeight;

// The bar is taken to lie along X through the origin, and at is the distance of the plate's centre
// from its middle. The turn lays the cylinder's axis along the bar; the mirror image serves the
// other end.
void AddPlates(MeshBuilder& m, float at, float radius, Color color) {
    m.Cylinder(radius, 0.09f, color, 10, 0.015f).Turn(0, 0, 90).At(at, 0, 0).MirrorX();
    m.Cylinder(radius * 0.35f, 0.1f, kSteel, 8).Turn(0, 0, 90).At(at, 0, 0).MirrorX();
}

}  // namespace

engine::MeshPtr PressBench() {
    MeshBuilder m;
    m.Box({0.42f, 0.1f, 1.3f}, kRed, 0.04f).At(0, kSeatHeight - 0.05f, 0.1f);
    // This frame reaches from 0.17 to 0.09 below the seat height, so it bites 0.01 into the
    // cushion and leaves no gap. The legs are cut to kSeatHeight - 0.17 to meet its underside.
    m.Box({0.36f, 0.08f, 1.1f}, kRed.Shaded(0.75f), 0.02f).At(0, kSeatHeight - 0.13f, 0.1f);
    m.Box({0.34f, kSeatHeight - 0.17f, 0.07f}, kIron).Grounded().At(0, 0, 0.55f).MirrorZ();
    m.Box({0.5f, 0.05f, 0.12f}, kIron).Grounded().At(0, 0, 0.55f).MirrorZ();
    // The rack's uprights with their hooks, at the height of the bar held still.
    m.Box({0.07f, 1.0f, 0.07f}, kIron).Grounded().At(0.52f, 0, -0.62f).MirrorX();
    m.Box({0.07f, 0.06f, 0.16f}, kSteel).At(0.52f, 0.98f, -0.57f).MirrorX();
    m.Box({1.2f, 0.05f, 0.14f}, kIron).Grounded().At(0, 0, -0.62f);
    return m.Build("PressBench");
}

engine::MeshPtr Barbell(float length) {
    MeshBuilder m;
    m.Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.022f, kSteel, 6);
    // The grips move with the length, while the plates keep fixed distances from the ends. For a
    // length of 2 the grips sit at 0.4, the large plates at 0.88 and the small ones at 0.8.
    m.Cylinder(0.03f, 0.16f, kDarkGrey, 6).Turn(0, 0, 90).At(length * 0.2f, 0, 0).MirrorX();
    AddPlates(m, length / 2 - 0.12f, 0.23f, kInk);
    m.Cylinder(0.17f, 0.06f, kBlue, 10, 0.01f).Turn(0, 0, 90).At(length / 2 - 0.2f, 0, 0).MirrorX();
    return m.Build("Barbell");
}

engine::MeshPtr Dumbbell(Color plates) {
    MeshBuilder m;
    m.Rod({-0.16f, 0, 0}, {0.16f, 0, 0}, 0.02f, kSteel, 6);
    m.Cylinder(0.075f, 0.07f, plates, 8, 0.015f).Turn(0, 0, 90).At(0.12f, 0, 0).MirrorX();
    return m.Build("Dumbbell");
}

engine::MeshPtr DumbbellStand() {
    MeshBuilder m;
    m.Box({0.9f, 0.06f, 0.3f}, kIron, 0.01f).At(0, 0.42f, 0);
    m.Box({0.06f, 0.42f, 0.06f}, kIron).Grounded().At(0.4f, 0, 0.1f).MirrorX().MirrorZ();
    m.Box({0.08f, 0.04f, 0.3f}, kSteel).At(0.2f, 0.47f, 0).MirrorX();
    return m.Build("DumbbellStand");
}

engine::MeshPtr PullUpFrame() {
    MeshBuilder m;
    m.Box({0.13f, kPullUpBarHeight + 0.1f, 0.13f}, kYellow, 0.03f).Grounded().At(0.8f, 0, 0).MirrorX();
    m.Box({0.5f, 0.06f, 0.7f}, kIron, 0.02f).Grounded().At(0.8f, 0, 0).MirrorX();
    m.Box({0.06f, 0.9f, 0.06f}, kIron).Turn(-35).At(0.8f, 0.38f, -0.26f).MirrorX();
    // The blocks reach inward to x 0.7 and PullUpRod ends at 0.72, so the bar's ends are hidden
    // inside them. Narrower blocks or a shorter rod would open a gap.
    m.Box({0.2f, 0.2f, 0.2f}, kYellow.Shaded(0.8f), 0.03f).At(0.8f, kPullUpBarHeight, 0).MirrorX();
    return m.Build("PullUpFrame");
}

engine::MeshPtr PullUpRod() {
    MeshBuilder m;
    m.Rod({-0.72f, 0, 0}, {0.72f, 0, 0}, 0.035f, kSteel, 8);
    m.Cylinder(0.045f, 0.22f, kInk, 8).Turn(0, 0, 90).At(0.34f, 0, 0).MirrorX();
    return m.Build("PullUpRod");
}

engine::MeshPtr BagStand() {
    MeshBuilder m;
    m.Box({0.14f, 2.45f, 0.14f}, kIron).Grounded().At(0, 0, -0.6f);
    m.Box({0.6f, 0.06f, 0.6f}, kIron, 0.02f).Grounded().At(0, 0, -0.6f);
    m.Box({0.1f, 0.1f, 0.72f}, kIron).At(0, 2.4f, -0.28f);
    m.Rod({0, 2.0f, -0.53f}, {0, 2.38f, -0.2f}, 0.025f, kIron);
    return m.Build("BagStand");
}

engine::MeshPtr PunchingBag() {
    MeshBuilder m;
    m.Rod({0, 0, 0}, {0.14f, -0.3f, 0}, 0.012f, kSteel, 4).Ring(3);
    m.Cylinder(0.28f, 1.1f, kRed, 10, 0.1f).At(0, -0.86f, 0);
    m.Lathe({{0.29f, -0.42f}, {0.29f, -0.5f}}, kWhite, 10);
    m.Lathe({{0.29f, -1.2f}, {0.29f, -1.28f}}, kWhite, 10);
    m.Dome(0.2f, kRed.Shaded(0.7f), 8).At(0, -0.31f, 0);
    return m.Build("PunchingBag");
}

engine::MeshPtr SparringDummyBase() {
    MeshBuilder m;
    m.Cylinder(0.36f, 0.12f, kInk, 14, 0.03f).Grounded();
    m.Cylinder(0.22f, 0.05f, kDarkGrey, 14).At(0, 0.14f, 0);
    // The coils are separate rings, with centres from 0.2 to 0.2 + 0.074 * 4 = 0.496. The last one
    // tops out at 0.52, which leaves about the gap between two coils below the body at
    // kSparringSpringTop.
    for (int coil = 0; coil < 5; ++coil) m.Torus(0.1f, 0.024f, kSteel, 10, 4).At(0, 0.2f + 0.074f * coil, 0);
    return m.Build("SparringDummyBase");
}

engine::MeshPtr SparringDummyBody() {
    MeshBuilder m;
    m.Cylinder(0.13f, 0.07f, kDarkGrey, 10).At(0, 0.035f, 0);
    // A padded torso, broader at the shoulders, with a white belt and a stripe down the front.
    m.Cylinder(0.22f, 0.72f, kBlue, 12, 0.07f).Taper(1.18f).At(0, 0.44f, 0);
    m.Cylinder(0.235f, 0.08f, kWhite, 12).At(0, 0.2f, 0);
    m.Box({0.07f, 0.42f, 0.04f}, kWhite.Shaded(0.95f)).Turn(-5).At(0, 0.5f, 0.235f);
    // The arm is a mesh of its own that starts at this point, hence the shared constant. The
    // sphere is wider than the arm's 0.055 rod and covers the joint at any angle.
    m.Sphere(0.1f, kBlue.Shaded(0.85f), 8).At(kSparringShoulder).MirrorX();
    // The head in a red headguard that leaves the face open.
    m.Sphere(0.19f, kClay, 10).At(0, 1.03f, 0);
    m.Dome(0.205f, kRed, 10).At(0, 1.07f, -0.01f);
    m.Box({0.3f, 0.06f, 0.05f}, kRed.Shaded(0.85f), 0.02f).At(0, 1.11f, 0.17f);
    m.Sphere(0.07f, kRed, 6).Scale(0.6f, 1.2f, 1).At(0.19f, 1.0f, 0.02f).MirrorX();
    // A stern face: eyes under a frown, and a flat mouth.
    m.Sphere(0.028f, kInk, 6).At(0.065f, 1.04f, 0.175f).MirrorX();
    m.Box({0.075f, 0.02f, 0.02f}, kInk).Turn(0, 0, -14).At(0.065f, 1.078f, 0.18f);
    m.Box({0.075f, 0.02f, 0.02f}, kInk).Turn(0, 0, 14).At(-0.065f, 1.078f, 0.18f);
    m.Box({0.09f, 0.022f, 0.02f}, kInk).At(0, 0.96f, 0.178f);
    return m.Build("SparringDummyBody");
}

engine::MeshPtr SparringDummyArm() {
    MeshBuilder m;
    m.Rod({0, 0, 0}, {0, 0, 0.26f}, 0.055f, kBlue.Shaded(0.85f), 8);
    m.Cylinder(0.075f, 0.06f, kWhite, 10).Turn(90).At(0, 0, 0.28f);
    m.Sphere(0.115f, kRed, 10).Scale(1, 1, 1.2f).At(0, 0, 0.4f);
    // The thumb is on the +X side only, so the left and right arms are not interchangeable without
    // mirroring.
    m.Sphere(0.045f, kRed.Shaded(0.85f), 6).At(0.085f, 0.03f, 0.35f);
    return m.Build("SparringDummyArm");
}

engine::MeshPtr TreadmillFrame() {
    MeshBuilder m;
    m.Box({0.8f, kBeltHeight - 0.02f, kBeltLength + 0.2f}, kDarkGrey, 0.04f).Grounded();
    // The side rails rise to 0.13 and begin at x 0.355. The belt reaches 0.33 to each side at a
    // height of 0.105, so it runs between them and below their tops.
    m.Box({0.09f, kBeltHeight + 0.03f, kBeltLength + 0.2f}, kLightGrey, 0.02f).Grounded().At(0.4f, 0, 0).MirrorX();
    m.Cylinder(0.07f, 0.8f, kSteel, 8).Turn(0, 0, 90).At(0, 0.1f, kBeltLength / 2).MirrorZ();
    // Uprights, hand rails and the console, at the runner's front.
    m.Rod({0.4f, kBeltHeight, -kBeltLength / 2 + 0.05f}, {0.34f, 1.15f, -kBeltLength / 2 - 0.02f}, 0.035f, kLightGrey)
        .MirrorX();
    m.Rod({0.36f, 1.0f, -kBeltLength / 2}, {0.36f, 1.0f, -kBeltLength / 2 + 0.55f}, 0.025f, kInk).MirrorX();
    m.Box({0.8f, 0.26f, 0.12f}, kInk, 0.04f).Turn(-30).At(0, 1.2f, -kBeltLength / 2 - 0.02f);
    // The screen has the console's tilt and must clear its slanted face: the offset of 0.025 up
    // and 0.06 forward comes to 0.025 * sin 30 + 0.06 * cos 30, about 0.0645 along the normal,
    // against a half depth of 0.06. A new tilt needs a new offset.
    m.Rectangle(0.5f, 0.12f, kTeal).Turn(-30).At(0, 1.225f, -kBeltLength / 2 + 0.04f);
    return m.Build("TreadmillFrame");
}

engine::MeshPtr TreadmillBelt() {
    MeshBuilder m;
    m.Rectangle(0.66f, kBeltLength, kWhite).Turn(-90).At(0, kBeltHeight + 0.005f, 0);
    engine::MeshPtr belt = m.Build("TreadmillBelt");
    // The loop appends, so the list has to be empty first to end up with exactly one entry for
    // each position.
    belt->uvs.clear();
    for (const engine::Vector3& position : belt->positions) {
        // Across the belt u goes from 0 to 1, which holds only while 0.66 is also the rectangle's
        // width. Along it v counts stripes: z from -0.8 to 0.8 over 0.2 gives -4 to 4, eight
        // repeats, so the texture must have repeat set.
        belt->uvs.emplace_back(position.x / 0.66f + 0.5f, position.z / kBeltStripe);
    }
    return belt;
}

engine::TexturePtr BeltTexture() {
    constexpr int kSize = 16;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, engine::ToColor32(kInk));
    for (int y = 0; y < kSize; ++y) {
        // Rows 0, 1, 8 and 9 are ribs. The period of 8 divides kSize, so the pattern carries on
        // without a seam where the texture repeats.
        const bool rib = y % 8 < 2;
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x == 0 || x == kSize - 1;
            texture->SetPixel(x, y, engine::ToColor32(edge ? kGrey : rib ? kDarkGrey.Shaded(1.5f) : kInk));
        }
    }
    texture->name = "BeltTexture";
    texture->repeat = true;
    texture->smooth = false;
    return texture;
}

engine::MeshPtr RowingRail() {
    MeshBuilder m;
    m.Box({0.14f, 0.08f, 2.0f}, kSteel, 0.02f).At(0, 0.26f, 0);
    m.Box({0.1f, 0.26f, 0.1f}, kIron).Grounded().At(0, 0, -0.9f);
    m.Box({0.5f, 0.06f, 0.12f}, kIron).Grounded().At(0, 0, -0.9f);
    // The footrest and the flywheel's drum.
    m.Box({0.12f, 0.22f, 0.05f}, kInk, 0.02f).Turn(-20).At(0.12f, 0.36f, 0.78f).MirrorX();
    m.Cylinder(0.3f, 0.24f, kGreen, 12, 0.04f).Turn(0, 0, 90).At(0, 0.42f, 1.15f);
    m.Cylinder(0.12f, 0.26f, kInk, 10).Turn(0, 0, 90).At(0, 0.42f, 1.15f);
    m.Box({0.5f, 0.06f, 0.14f}, kIron).Grounded().At(0, 0, 1.15f);
    m.Box({0.06f, 0.36f, 0.06f}, kIron).Grounded().At(0.2f, 0, 1.15f).MirrorX();
    return m.Build("RowingRail");
}

engine::MeshPtr RowingSeat() {
    MeshBuilder m;
    // The seat is modelled at its working height, so sliding it takes only a move along Z. The
    // pad's underside at 0.28 is lower than the rail's top at 0.30, so it seems to wrap the rail.
    m.Box({0.34f, 0.07f, 0.3f}, kInk, 0.03f).At(0, kRowingSeatHeight - 0.035f, 0);
    m.Box({0.2f, 0.05f, 0.22f}, kSteel).At(0, kRowingSeatHeight - 0.09f, 0);
    return m.Build("RowingSeat");
}

engine::MeshPtr RowingHandle() {
    MeshBuilder m;
    m.Rod({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.022f, kInk, 6);
    m.Rod({0, 0, 0}, {0, 0, 0.12f}, 0.012f, kSteel, 4);
    return m.Build("RowingHandle");
}

engine::MeshPtr Tyre() {
    MeshBuilder m;
    // The tube is 0.2 in radius and flattened to 0.8, which makes it 2 * 0.2 * 0.8 = 0.32 high.
    // That is kTyreHeight, so raising it by half of that rests it on the ground; the three numbers
    // change together.
    m.Torus(0.5f, 0.2f, kInk, 14, 6).Scale(1, 0.8f, 1).At(0, kTyreHeight / 2, 0);
    m.Lathe({{0.36f, kTyreHeight - 0.02f}, {0.64f, kTyreHeight - 0.02f}}, kDarkGrey, 14);
    return m.Build("Tyre");
}

engine::MeshPtr Sledgehammer() {
    MeshBuilder m;
    // The origin is the grip, 0.12 above the handle's lower end. The upper end stops inside the
    // head, which spans 0.68 to 0.80.
    m.Rod({0, -0.12f, 0}, {0, 0.72f, 0}, 0.028f, kWood, 6);
    m.Box({0.24f, 0.12f, 0.12f}, kIron, 0.02f).At(0, 0.74f, 0);
    m.Box({0.04f, 0.13f, 0.13f}, kSteel).At(0.12f, 0.74f, 0).MirrorX();
    return m.Build("Sledgehammer");
}

engine::MeshPtr ExerciseMat() {
    MeshBuilder m;
    m.Box({0.8f, 0.03f, 1.8f}, kTeal, 0.01f).Grounded();
    m.Rectangle(0.7f, 0.05f, kWhite).Turn(-90).At(0, 0.032f, 0.8f).MirrorZ();
    return m.Build("ExerciseMat");
}

}  // namespace content::props
