/*
 * Builds a person from a `Look` as one mesh, out of simple shapes that all go into a single
 * `MeshBuilder`. `CharacterMesh` is the path through it: face, hair, hat, whiskers and eyewear,
 * then torso, arms and legs. Helpers for the face, torso, arms and legs pick their own bones with
 * `OnBone`, while those for hair, hats, whiskers and eyewear leave that to the caller. Flat
 * details are stacked a few thousandths apart, so that layers facing the same way don't share a
 * plane. `EyewearMesh` runs one of the same helpers on a builder of its own.
 */
#include "content/art/character/character_mesh.h"

#include "content/art/character/body_measures.h"
#include "content/art/character/skeleton.h"
#include "content/art/mesh_builder.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kMouth = Color::Hex(0x7A2434);

/// A piece of arm or leg that hangs from the origin; its round top fills the joint.
void Limb(MeshBuilder& m, float top, float bottom, float length, Color color) {
    // The last point lies on the axis at height `top`, so the cap rises above the joint by as much
    // as the piece is wide there: a thigh with a top of 0.118 reaches 0.118 above its origin.
    m.Lathe({{bottom, -length}, {top, 0.025f}, {0, top}}, color, 6);
}

// Both mouths are built whatever the look, each on a bone of its own as the eyes and brows are, so
// an expression can change through the bones without another mesh.
void AddFace(MeshBuilder& m, const Look& look) {
    OnBone(m, Bone::Head, [&] {
        // Twice `kFaceZ` deep and centred on z = 0, so the front of the head lies at `kFaceZ`,
        // from which the nose, cheeks, moustache and eyewear are measured.
        m.RoundBox({0.58f, 0.52f, 2 * kFaceZ}, look.skin, 0.125f).At(0, 0.26f, 0);
        m.Dome(0.046f, look.skin.Shaded(0.93f), 6).Scale(1.1f, 1.1f, 0.85f).Turn(90).At(0, 0.19f, kFaceZ);
        // The head's side is at 0.29, so an ear at 0.285 starts just inside it and leaves no gap.
        m.Dome(0.06f, look.skin.Shaded(0.95f), 5).Scale(1, 0.85f, 0.75f).Turn(0, 0, -90).At(0.285f, 0.22f, 0).MirrorX();
        m.Disc(0.036f, engine::Lerp(look.skin, kRed, 0.3f), 6)
            .Scale(1.2f, 0.8f, 1)
            .At(0.175f, 0.155f, kFaceZ + 0.001f)
            .MirrorX();
    });
    OnBone(m, Bone::Eyes, [&] {
        // White, pupil and glint lie at depths of 0.002, 0.005 and 0.008; on one plane they would
        // flicker through each other.
        m.Disc(0.064f, kWhite, 10).Scale(0.95f, 1.12f, 1).At(kEyeX, 0, 0.002f).MirrorX();
        m.Disc(0.044f, kInk, 8).Scale(0.92f, 1.2f, 1).At(kEyeX - 0.008f, 0, 0.005f).MirrorX();
        // Repeated and not mirrored, so that the light falls from one side. The copies land at
        // -kEyeX + 0.022 and kEyeX + 0.006, each 0.014 to the +X side of its pupil's centre.
        m.Disc(0.016f, kWhite, 4).At(-kEyeX + 0.022f, 0.02f, 0.008f).Repeat(2, {2 * kEyeX - 0.016f, 0, 0});
    });
    for (const Bone brow : {Bone::LeftBrow, Bone::RightBrow}) {
        OnBone(m, brow, [&] {
            m.Plate({{-0.062f, -0.016f}, {0.062f, -0.016f}, {0.05f, 0.016f}, {-0.05f, 0.016f}},
                    look.hairColor.Shaded(0.7f))
                .At(0, -0.008f, 0.008f);
        });
    }

    // A beard stands in front of the face, so the mouth moves out with it.
    const float lips = look.whiskers == Whiskers::Beard ? 0.03f : 0.003f;
    OnBone(m, Bone::Smile, [&] {
        m.Plate({{-0.085f, 0.018f}, {-0.06f, -0.04f}, {0, -0.062f}, {0.06f, -0.04f}, {0.085f, 0.018f}, {0, 0.002f}},
                kMouth)
            .At(0, 0, lips);
        m.Rectangle(0.1f, 0.018f, kWhite).At(0, -0.011f, lips + 0.002f);
    });
    // Its depth of 0.004 clears both layers of the smile, the mouth at 0 and the teeth at 0.002.
    OnBone(m, Bone::Frown, [&] {
        m.Plate({{-0.068f, -0.012f}, {-0.045f, 0.034f}, {0, 0.05f}, {0.045f, 0.034f}, {0.068f, -0.012f}}, kMouth)
            .At(0, 0, lips + 0.004f);
    });
}

/// Spins a profile about the top of the head, pushed back so that the face shows to a camera above.
void Crown(MeshBuilder& m, const std::vector<Vector2>& profile, Color color) {
    // Profile heights count from 0.41 above the head bone. The skull ends at 0.52, so a profile
    // that peaks at 0.19 comes out at about 0.6 after the tilt and covers it.
    m.Lathe(profile, color, 10).Scale(1, 1, 0.96f).Turn(-13).At(0, 0.41f, -0.005f);
}

/// Covers the crown and the back of the head.
void Scalp(MeshBuilder& m, Color color, float backLength) {
    Crown(m, {{0.28f, -0.04f}, {0.35f, 0.01f}, {0.31f, 0.11f}, {0.18f, 0.175f}, {0, 0.19f}}, color);
    // The top edge stays at 0.46 whatever the length, so `backLength` only moves the lower edge:
    // 0.38 ends at 0.08, inside the head's height, and 0.52 ends at -0.06, below the chin. The box
    // stops at z = -0.01 and so keeps clear of the face.
    m.Box({0.61f, backLength, 0.27f}, color, 0.095f).At(0, 0.46f - backLength / 2, -0.145f);
}

void AddHair(MeshBuilder& m, Hair hair, Color color) {
    switch (hair) {
        case Hair::Bald: break;
        case Hair::Crop: Scalp(m, color, 0.38f); break;
        case Hair::Quiff:
            Scalp(m, color, 0.38f);
            m.Cone(0.13f, 0.26f, color, 4).Turn(38, 0, -22).At(0.07f, 0.62f, 0.19f);
            m.Cone(0.11f, 0.24f, color, 4).Turn(22, 0, 18).At(-0.09f, 0.63f, 0.15f);
            break;
        case Hair::Mohawk:
            // The outline is drawn from the side with the forehead at negative x, then turned a
            // quarter so that it runs from front to back. Its low points at positive x become the
            // nape.
            m.Extrude({{-0.25f, 0.42f},
                       {-0.28f, 0.64f},
                       {-0.15f, 0.58f},
                       {-0.08f, 0.72f},
                       {0.02f, 0.6f},
                       {0.14f, 0.7f},
                       {0.18f, 0.56f},
                       {0.36f, 0.56f},
                       {0.28f, 0.42f},
                       {0.38f, 0.3f},
                       {0.24f, 0.22f}},
                      0.13f, color)
                .Turn(0, 90);
            break;
        case Hair::Curls:
            m.Sphere(0.37f, color, 10).Scale(1.04f, 0.76f, 0.92f).Roughen(0.018f).Turn(-24).At(0, 0.45f, -0.09f);
            break;
        // What `HairUnder` leaves below a covering hat. It spans heights 0.2 to 0.4, under the
        // crown, and stands out 0.03 past each side of the head.
        case Hair::Fringe: m.Box({0.64f, 0.2f, 0.34f}, color, 0.07f).At(0, 0.3f, -0.13f); break;
        case Hair::Bun:
            Scalp(m, color, 0.36f);
            m.Sphere(0.115f, color, 6).At(0, 0.62f, -0.19f);
            break;
        case Hair::Long: Scalp(m, color, 0.52f); break;
    }
}

void Peak(MeshBuilder& m, Color color) {
    // Drawn upright and tipped forward by 88 degrees, so it lies nearly flat. Its straight edge
    // starts at z = 0.22, within the hat, and the tip reaches about 0.41.
    m.Extrude({{-0.25f, 0}, {-0.2f, 0.14f}, {0, 0.19f}, {0.2f, 0.14f}, {0.25f, 0}}, 0.03f, color)
        .Turn(88)
        .At(0, 0.475f, 0.22f);
}

void AddHat(MeshBuilder& m, Hat hat, Color color) {
    switch (hat) {
        case Hat::None: break;
        case Hat::GuardCap:
            // The dark band and the coloured top overlap between heights 0.06 and 0.07, so no slit
            // shows where they meet.
            Crown(m, {{0.33f, -0.02f}, {0.335f, 0.07f}}, kInk);
            Crown(m, {{0.33f, 0.06f}, {0.385f, 0.16f}, {0.29f, 0.21f}, {0, 0.22f}}, color);
            Peak(m, kInk);
            m.Disc(0.062f, kGold, 5).Turn(6, 0, 180).At(0, 0.585f, 0.31f);
            break;
        case Hat::Beanie:
            Crown(m, {{0.3f, -0.04f}, {0.36f, -0.03f}, {0.355f, 0.07f}, {0.3f, 0.08f}}, color.Shaded(0.82f));
            Crown(m, {{0.33f, 0.06f}, {0.23f, 0.21f}, {0, 0.27f}}, color);
            break;
        case Hat::Headband:
            Crown(m, {{0.26f, -0.03f}, {0.378f, -0.025f}, {0.35f, 0.065f}}, color);
            m.Cone(0.055f, 0.2f, color, 4).Turn(30, 0, 28).At(0.05f, 0.27f, -0.37f).MirrorX();
            break;
        case Hat::HardHat:
            // Starting on the axis gives the hat a closed underside out to its brim at 0.42.
            Crown(m, {{0, 0}, {0.42f, 0}, {0.33f, 0.05f}, {0.26f, 0.2f}, {0, 0.26f}}, color);
            m.Cylinder(0.07f, 0.08f, kLamp, 6).Turn(90).At(0, 0.58f, 0.27f);
            break;
        case Hat::ChefHat:
            Crown(m, {{0.335f, 0}, {0.29f, 0.17f}, {0.39f, 0.24f}, {0.31f, 0.35f}, {0, 0.38f}}, color);
            break;
        case Hat::Cap:
            Crown(m, {{0.34f, -0.01f}, {0.31f, 0.12f}, {0.18f, 0.2f}, {0, 0.22f}}, color);
            Peak(m, color.Shaded(0.8f));
            break;
        case Hat::HeadMirror:
            Crown(m, {{0.26f, -0.03f}, {0.378f, -0.025f}, {0.35f, 0.065f}}, color);
            // Grouped so that one tilt and one move carry all three pieces. The disc of steel is
            // 0.03 thick, so its face is at 0.015, with the glass at 0.017 and the dark centre at
            // 0.019 in front of it.
            m.Group([&] {
                 m.Cylinder(0.1f, 0.03f, kSteel, 10).Turn(90);
                 m.Disc(0.072f, kGlass, 10).At(0, 0, 0.017f);
                 m.Disc(0.025f, kInk, 6).At(0, 0, 0.019f);
             })
                .Turn(-22)
                .At(0.07f, 0.5f, 0.34f);
            break;
        case Hat::Crown:
            // A band with points, low on the head so that it stays within a person's height.
            m.Group([&] {
                 // Set upright without the `Crown` helper's tilt. With the group's offset the band
                 // spans heights 0.51 to 0.61 and so begins just below the top of the skull.
                 m.Lathe({{0.3f, 0.12f}, {0.3f, 0.22f}}, color, 8);
                 m.Cone(0.075f, 0.12f, color.Shaded(1.1f), 3).At(0, 0.27f, 0.27f).Ring(5);
                 m.Disc(0.045f, kRed, 5).At(0, 0.17f, 0.302f);
             }).At(0, 0.39f, -0.01f);
            break;
        case Hat::Bandage:
            Crown(m, {{0.3f, -0.04f}, {0.382f, -0.03f}, {0.372f, 0.1f}, {0.3f, 0.11f}}, color);
            m.Box({0.05f, 0.13f, 0.13f}, kCream).At(-0.37f, 0.41f, 0.08f);
            // Slightly thicker and further out than the pad under it: its outer face is at -0.3995
            // against -0.395, which keeps the pink visible.
            m.Box({0.055f, 0.035f, 0.09f}, kPink).At(-0.372f, 0.41f, 0.08f);
            break;
    }
}

void AddWhiskers(MeshBuilder& m, Whiskers whiskers, Color color) {
    switch (whiskers) {
        case Whiskers::None: break;
        case Whiskers::Moustache:
            // Half an outline that starts at x = 0, so the mirrored half meets it without a gap.
            m.Extrude({{0, 0.035f}, {0.08f, 0.028f}, {0.15f, -0.035f}, {0, -0.012f}}, 0.04f, color)
                .At(0, 0.135f, kFaceZ + 0.012f)
                .MirrorX();
            break;
        case Whiskers::Goatee: m.Cone(0.085f, 0.13f, color, 5).Turn(160).At(0, 0.015f, 0.245f); break;
        // Its front is at 0.126 + 0.16 = 0.286. The `lips` offset in `AddFace` has to change along
        // with this depth, or the beard swallows the mouth.
        case Whiskers::Beard: m.Box({0.6f, 0.25f, 0.32f}, color, 0.075f).At(0, 0.055f, 0.126f); break;
    }
}

// Chooses no bone itself, because `CharacterMesh` calls it under the head bone and `EyewearMesh`
// with none set.
void AddEyewear(MeshBuilder& m, Eyewear eyewear) {
    const float z = kFaceZ + 0.02f;
    switch (eyewear) {
        case Eyewear::None: break;
        case Eyewear::Glasses:
            // Both points have the same height, so the lathe makes a flat ring 0.022 wide that
            // leaves the eye visible.
            m.Lathe({{0.1f, 0}, {0.078f, 0}}, kInk, 8).Turn(90).At(kEyeX - 0.005f, kEyeY, z).MirrorX();
            m.Rectangle(0.1f, 0.02f, kInk).Turn(0, 30).At(0.24f, kEyeY + 0.02f, z - 0.022f).MirrorX();
            break;
        case Eyewear::Shades:
            m.Plate({{0, 0.07f}, {0.22f, 0.075f}, {0.2f, -0.04f}, {0.14f, -0.075f}, {0.05f, -0.06f}, {0, 0.03f}}, kInk)
                .At(0, kEyeY, z)
                .MirrorX();
            // Repeated instead of mirrored, so that both glints slant the same way.
            m.Rectangle(0.02f, 0.08f, kGrey)
                .Turn(0, 0, -30)
                .At(-0.13f, kEyeY + 0.01f, z + 0.003f)
                .Repeat(2, {0.24f, 0, 0});
            break;
        case Eyewear::Patch:
            m.Disc(0.082f, kInk, 7).At(kEyeX, kEyeY, z);
            m.Rectangle(0.42f, 0.022f, kInk).Turn(0, 0, -27).At(0.03f, kEyeY + 0.075f, z - 0.004f);
            break;
    }
}

// Lists the exceptions, so a new hat counts as covering the crown until it is named here.
bool HidesCrown(Hat hat) {
    return hat != Hat::None && hat != Hat::Headband && hat != Hat::HeadMirror && hat != Hat::Crown &&
           hat != Hat::Bandage;
}

/// A hat that covers the crown leaves a fringe, and one that sits on top flattens a crest that would poke through it.
Hair HairUnder(Hat hat, Hair hair) {
    // Must come first, or a covering hat would give a bald person a fringe.
    if (hair == Hair::Bald) return hair;
    if (HidesCrown(hat)) return Hair::Fringe;
    const bool sitsOnTop = hat == Hat::Crown || hat == Hat::Bandage;
    // A mohawk becomes a crop under a crown but stays under a headband, which leaves the top of
    // the head open.
    return sitsOnTop && (hair == Hair::Mohawk || hair == Hair::Quiff) ? Hair::Crop : hair;
}

/// Hangs to the knees.
bool IsLong(Outfit outfit) { return outfit == Outfit::LabCoat || outfit == Outfit::Robe; }

/// Collars, pockets and so on, drawn flat on the chest about its middle.
void AddChestDetails(MeshBuilder& m, const Look& look) {
    // A V whose tip is `depth` below its upper edge at 0.14: a depth of 0.24 ends at -0.1. Its
    // colour stands for what is worn beneath, or for skin.
    const auto neckline = [&](Color color, float depth) {
        m.Plate({{-0.09f, 0.14f}, {0, 0.14f - depth}, {0.09f, 0.14f}}, color);
    };
    const auto tie = [&](Color color) {
        m.Plate({{0, 0.15f}, {-0.035f, -0.03f}, {0, -0.08f}, {0.035f, -0.03f}}, color).At(0, 0, 0.003f);
    };
    switch (look.outfit) {
        case Outfit::Jumpsuit:
            neckline(kWhite, 0.1f);
            m.Rectangle(0.014f, 0.2f, look.top.Shaded(0.72f)).At(0, -0.06f, 0);
            m.Rectangle(0.1f, 0.055f, kWhite).At(-0.095f, 0.01f, 0);
            m.Rectangle(0.012f, 0.032f, kInk).At(-0.122f, 0.01f, 0.003f).Repeat(3, {0.027f, 0, 0});
            break;
        case Outfit::Vest: neckline(look.skin, 0.08f); break;
        // Nothing to draw here, since the stripes go all round the body and `AddTorso` adds them.
        case Outfit::Stripes:
        case Outfit::Shirt: break;
        case Outfit::Uniform:
            neckline(kMattress, 0.13f);
            tie(kInk);
            m.Disc(0.042f, kGold, 5).Turn(0, 0, 180).At(-0.11f, 0.03f, 0);
            m.Rectangle(0.08f, 0.05f, look.top.Shaded(0.72f)).At(0.11f, 0.02f, 0);
            break;
        case Outfit::Coat:
            neckline(look.trousers, 0.18f);
            m.Rectangle(0.08f, 0.06f, look.top.Shaded(0.82f)).At(0.1f, -0.09f, 0).MirrorX();
            break;
        case Outfit::Apron: m.Plate({{-0.1f, 0.12f}, {-0.19f, -0.16f}, {0.19f, -0.16f}, {0.1f, 0.12f}}, kWhite); break;
        case Outfit::Suit:
            neckline(kWhite, 0.24f);
            tie(kRed);
            break;
        case Outfit::LabCoat:
            // Open over scrubs, with pens in the pocket and a stethoscope round the neck.
            neckline(look.trousers, 0.24f);
            m.Rectangle(0.012f, 0.24f, look.top.Shaded(0.8f)).At(0, -0.11f, 0);
            m.Rectangle(0.11f, 0.08f, look.top.Shaded(0.9f)).At(0.11f, 0.03f, 0.001f);
            m.Rectangle(0.016f, 0.05f, kBlue).At(0.09f, 0.08f, 0.002f);
            m.Rectangle(0.016f, 0.04f, kRed).At(0.12f, 0.075f, 0.002f);
            m.Plate({{-0.1f, 0.15f}, {-0.07f, 0.15f}, {-0.05f, -0.04f}, {-0.07f, -0.05f}}, kInk).At(0, 0, 0.003f);
            m.Plate({{-0.05f, -0.04f}, {0.02f, 0.02f}, {0.04f, 0}, {-0.04f, -0.06f}}, kInk).At(0, 0, 0.003f);
            m.Disc(0.032f, kSteel, 6).At(-0.06f, -0.06f, 0.004f);
            break;
        case Outfit::Robe:
            neckline(look.trousers, 0.2f);
            m.Plate({{-0.1f, 0.15f}, {-0.075f, 0.15f}, {0.005f, -0.06f}, {-0.02f, -0.06f}}, kGold)
                .At(0, 0, 0.001f)
                .MirrorX();
            m.Disc(0.022f, kGold, 5).At(0, -0.15f, 0.002f);
            break;
    }
}

/// A stripe or belt that hugs the torso.
MeshBuilder::Shape Band(MeshBuilder& m, const Girth& girth, Color color) {
    // The outline sits 0.004 outside the torso's box, or the two surfaces would coincide. Its
    // corners are cut by the same 0.08 that the box is given, and the quarter turn lays it flat so
    // that the 0.07 of thickness becomes height.
    const float x = girth.waist / 2 + 0.004f, z = girth.depth / 2 + 0.004f, cut = 0.08f;
    return m
        .Extrude({{x, z - cut},
                  {x - cut, z},
                  {cut - x, z},
                  {-x, z - cut},
                  {-x, cut - z},
                  {cut - x, -z},
                  {x - cut, -z},
                  {x, cut - z}},
                 0.07f, color)
        .Turn(90);
}

void AddTorso(MeshBuilder& m, const Look& look) {
    const Girth girth = GirthOf(look.physique);
    const Color cloth = look.outfit == Outfit::Vest ? kWhite : look.top;
    OnBone(m, Bone::Chest, [&] {
        // Details and stripes share the group with the body so that the taper bends them all
        // alike; outside it they would sink into the cloth or float off it.
        m.Group([&] {
             m.Box({girth.waist, kTorsoHeight, girth.depth}, cloth, 0.08f);
             m.Group([&] { AddChestDetails(m, look); }).At(0, 0, girth.depth / 2 + 0.003f);
             if (look.outfit == Outfit::Jumpsuit)
                 m.Rectangle(0.2f, 0.09f, kWhite).Turn(0, 180).At(0, 0.05f, -girth.depth / 2 - 0.003f);
             if (look.outfit == Outfit::Stripes) Band(m, girth, kInk).At(0, -0.065f, 0).Repeat(2, {0, 0.15f, 0});
         })
            .Taper(girth.Taper())
            .At(0, kTorsoMiddle, 0);
    });
    OnBone(m, Bone::Hips, [&] {
        // A little slimmer than the torso, so that the two don't share surfaces where they
        // overlap.
        m.Box({girth.waist * 0.97f, 0.26f, girth.depth * 0.97f}, IsLong(look.outfit) ? look.top : look.trousers, 0.07f)
            .At(0, 0.01f, 0);
        if (look.outfit == Outfit::Robe) Band(m, girth, kGold).At(0, 0.09f, 0);
        // Leaves only this lambda. The belt and buckle below are for uniforms.
        if (look.outfit != Outfit::Uniform) return;
        Band(m, girth, kInk).At(0, 0.07f, 0);
        m.Rectangle(0.08f, 0.06f, kGold).At(0, 0.07f, girth.depth / 2 + 0.008f);
    });
}

void AddArm(MeshBuilder& m, const Look& look, Bone arm, Bone forearm, Bone hand) {
    const float width = GirthOf(look.physique).arm;
    // Decides the forearm alone. A jumpsuit is sleeved to the elbow, and a vest bares the upper
    // arm too.
    const bool longSleeves = look.outfit == Outfit::Uniform || look.outfit == Outfit::Coat ||
                             look.outfit == Outfit::Suit || look.outfit == Outfit::Shirt || IsLong(look.outfit);
    OnBone(m, arm,
           [&] { Limb(m, width * 1.2f, width * 1.1f, 0.21f, look.outfit == Outfit::Vest ? look.skin : look.top); });
    OnBone(m, forearm, [&] { Limb(m, width, width * 0.85f, 0.21f, longSleeves ? look.top : look.skin); });
    // The fixed part keeps hands alike across physiques: arm widths of 0.08 and 0.1 would give
    // radii of 0.098 and 0.106.
    OnBone(m, hand, [&] { m.Sphere(width * 0.4f + 0.066f, look.skin, 6); });
}

void AddLeg(MeshBuilder& m, const Look& look, Bone thigh, Bone shin, Bone foot) {
    OnBone(m, thigh, [&] {
        Limb(m, 0.118f, 0.104f, 0.23f, look.trousers);
        if (!IsLong(look.outfit)) return;
        // The tails of the coat follow the thighs, so that they neither part when walking nor go through a seat.
        Limb(m, 0.14f, 0.15f, 0.24f, look.top);
    });
    OnBone(m, shin, [&] { Limb(m, 0.104f, 0.098f, 0.2f, look.trousers); });
    // Set forward of the ankle, from 0.105 behind it to 0.185 in front.
    OnBone(m, foot, [&] { m.Box({0.18f, 0.125f, 0.29f}, look.shoes, 0.045f).At(0, -0.028f, 0.04f); });
}

// `Arguments` is deduced from both the function and the values, so the types must agree exactly. A
// helper that takes a `const Look&` would not compile here.
template <class... Arguments>
engine::MeshPtr Feature(std::string name, void (*add)(MeshBuilder&, Arguments...), Arguments... arguments) {
    MeshBuilder m;
    add(m, arguments...);
    return m.Build(std::move(name));
}

}  // namespace

engine::MeshPtr CharacterMesh(const Look& look) {
    MeshBuilder m;
    AddFace(m, look);
    // These four set no bone, so they must stay inside this call.
    OnBone(m, Bone::Head, [&] {
        AddHair(m, HairUnder(look.hat, look.hair), look.hairColor);
        AddHat(m, look.hat, look.hatColor);
        AddWhiskers(m, look.whiskers, look.hairColor);
        AddEyewear(m, look.eyewear);
    });
    AddTorso(m, look);
    AddArm(m, look, Bone::LeftArm, Bone::LeftForearm, Bone::LeftHand);
    AddArm(m, look, Bone::RightArm, Bone::RightForearm, Bone::RightHand);
    AddLeg(m, look, Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot);
    AddLeg(m, look, Bone::RightThigh, Bone::RightShin, Bone::RightFoot);
    return m.Build("Character");
}

engine::MeshPtr EyewearMesh(Eyewear eyewear) { return Feature("Eyewear", AddEyewear, eyewear); }

}  // namespace content
