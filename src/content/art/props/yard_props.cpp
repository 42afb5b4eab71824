/*
 * Builds the yard's furniture, its perimeter and the rooftop pieces as meshes. Each public
 * function assembles primitives in its own MeshBuilder, and the helpers above them add weights,
 * crates or chain link to a builder that the caller passes in. A helper works about its own
 * origin, and the caller places the result by wrapping it in a Group. Flat details lie a few
 * thousandths to a few hundredths in front of the surface behind them; if the two shared a plane
 * they would flicker.
 */
#include "content/art/props/yard_props.h"

#include <algorithm>

#include "content/art/character/poses.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;
using poses::kSeatHeight;

// Lies along X, centred on the origin. The plates are 0.12 thick and centred 0.1 from each end, so
// the bar shows 0.04 beyond them; for a length of 1.7 they are at 0.75.
void AddWeights(MeshBuilder& m, float length, float radius, Color color) {
    m.Box({length, 0.05f, 0.05f}, kSteel);
    m.Cylinder(radius, 0.12f, color, 8).Turn(0, 0, 90).At(length / 2 - 0.1f, 0, 0).MirrorX();
}

// All parts scale with size and are layered outward from the middle: panels at 0.47 of it, the
// diagonal board at 0.48, posts and rails at 0.5. The board is on the +Z side only, and its ends
// tuck in behind the posts.
void AddCrate(MeshBuilder& m, float size) {
    m.Box(Vector3(size * 0.94f), kWood).Grounded();
    m.Box({size * 0.14f, size, size * 0.14f}, kWoodDark).Grounded().At(size * 0.43f, 0, size * 0.43f).Ring(4);
    m.Box({size, size * 0.12f, size * 0.14f}, kWoodDark).At(0, size * 0.93f, size * 0.43f).Ring(4);
    m.Rectangle(size * 1.15f, size * 0.13f, kWoodDark).Turn(0, 0, 45).At(0, size * 0.47f, size * 0.48f);
}

/// Diagonal wires, cut off at the panel's edges.
void AddChainLink(MeshBuilder& m, float width) {
    m.Group([&] {
         // A wire at 45 degrees climbs as far as it runs, so its height at any x is x - foot, with
         // x counted from the panel's left edge. Feet start left of the panel so that the upper
         // left corner is covered too; the first wire tops out at x 0.2.
         for (float foot = 0.2f - kFenceHeight; foot < width; foot += 0.44f) {
             // Clipping x to the panel clips the height as well. For a width of 4 the first foot
             // is at -1.8: the wire runs from x 0 to 0.2, is 0.283 long, and its centre lands at
             // -1.9 across and 1.9 up.
             const float from = std::max(foot, 0.0f), to = std::min(foot + kFenceHeight, width);
             m.Rectangle((to - from) * 1.414f, 0.03f, kLightGrey)
                 .Turn(0, 0, 45)
                 .At((from + to - width) / 2, (from + to) / 2 - foot, 0);
         }
     }).MirrorX();
}

}  // namespace

engine::MeshPtr Bench() {
    MeshBuilder m;
    m.Box({2.2f, 0.07f, 0.22f}, kWood).At(0, kSeatHeight - 0.035f, 0.12f).MirrorZ();
    m.Box({2.2f, 0.17f, 0.06f}, kWood).At(0, 0.55f, -0.32f).Repeat(2, {0, 0.22f, -0.03f});
    m.Box({0.09f, 0.28f, 0.5f}, kIron).Grounded().At(0.9f, 0, -0.03f).MirrorX();
    m.Box({0.09f, 0.85f, 0.07f}, kIron).Grounded().At(0.9f, 0, -0.4f).MirrorX();
    return m.Build("Bench");
}

engine::MeshPtr PicnicTable() {
    MeshBuilder m;
    m.Box({2.1f, 0.08f, 0.28f}, kWood).At(0, 0.61f, -0.3f).Repeat(3, {0, 0, 0.3f});
    m.Box({2.1f, 0.07f, 0.36f}, kWood.Shaded(0.9f)).At(0, kSeatHeight - 0.035f, kTableSeatOffset).MirrorZ();
    m.Box({0.09f, 0.08f, 1.9f}, kIron).At(0.85f, 0.24f, 0).MirrorX();
    // Half the leg's length upright is 0.34 * cos 28, about 0.3, so a centre at 0.3 puts the foot
    // on the ground and the head at 0.6, within the table top. Tilt, length and height depend on
    // each other.
    m.Box({0.09f, 0.68f, 0.09f}, kIron).Turn(-28).At(0.85f, 0.3f, 0.42f).MirrorX().MirrorZ();
    m.Group([&] {
         m.Box({0.5f, 0.03f, 0.34f}, kLightGrey);
         m.Dome(0.1f, kYellow, 6).At(0.1f, 0.01f, 0);
         m.Cylinder(0.055f, 0.14f, kRed, 5).At(-0.14f, 0.08f, 0);
     })
        .At(0.5f, 0.665f, -0.2f)
        .Ring(2);
    return m.Build("PicnicTable");
}

engine::MeshPtr Hoop() {
    MeshBuilder m;
    m.Box({0.4f, 0.9f, 0.4f}, kBlue, 0.07f).Grounded();
    m.Box({0.14f, 2.7f, 0.14f}, kIron).Grounded();
    m.Box({1.5f, 1.0f, 0.08f}, kWhite, 0.03f).At(0, 2.75f, 0.14f);
    m.Rectangle(0.62f, 0.46f, kRed).At(0, 2.62f, 0.185f);
    m.Rectangle(0.48f, 0.32f, kWhite).At(0, 2.62f, 0.19f);
    m.Torus(0.27f, 0.06f, kOrange, 10, 3).At(0, 2.38f, 0.48f);
    // Ring comes before At because it copies about the Y axis through the origin. The finished net
    // is then moved under the rim; the other way round the cords would circle the post.
    m.Rod({0.26f, 2.38f, 0}, {0.1f, 2.0f, 0.1f}, 0.014f, kWhite, 3).Ring(7).At(0, 0, 0.48f);
    m.Sphere(0.19f, kOrange).At(0.55f, 0.19f, 0.1f);
    return m.Build("Hoop");
}

engine::MeshPtr WeightBench() {
    MeshBuilder m;
    m.Box({0.5f, 0.12f, 1.5f}, kRed, 0.05f).At(0, kSeatHeight - 0.06f, 0);
    m.Box({0.4f, 0.24f, 0.08f}, kIron).Grounded().At(0, 0, 0.55f).MirrorZ();
    m.Box({0.08f, 1.0f, 0.08f}, kIron).Grounded().At(0.48f, 0, -0.7f).MirrorX();
    // The bar is 0.05 thick, so at 1.02 its underside is at 0.995 and it rests on uprights that
    // are 1.0 high.
    m.Group([&] { AddWeights(m, 1.7f, 0.27f, kInk); }).At(0, 1.02f, -0.7f);
    return m.Build("WeightBench");
}

engine::MeshPtr PullUpBar() {
    MeshBuilder m;
    m.Box({0.13f, 1.9f, 0.13f}, kYellow, 0.03f).Grounded().At(0.75f, 0, 0).MirrorX();
    m.Rod({-0.75f, 1.75f, 0}, {0.75f, 1.75f, 0}, 0.035f, kSteel);
    return m.Build("PullUpBar");
}

engine::MeshPtr DumbbellRack() {
    MeshBuilder m;
    m.Box({1.5f, 0.06f, 0.24f}, kIron).At(0, 0.42f, 0);
    m.Box({0.08f, 0.42f, 0.5f}, kIron).Grounded().At(0.7f, 0, 0).MirrorX();
    float x = -0.48f;
    for (const Color color : {kYellow, kGreen, kRed}) {
        // Turned to lie along Z, the plates begin 0.14 from the middle while the shelf is only
        // 0.12 deep to each side. They hang past its edges instead of cutting through it.
        m.Group([&] { AddWeights(m, 0.6f, 0.15f, color); }).Turn(0, 90).At(x, 0.5f, 0);
        x += 0.48f;
    }
    return m.Build("DumbbellRack");
}

engine::MeshPtr PunchBag() {
    MeshBuilder m;
    m.Box({0.12f, 2.1f, 0.12f}, kIron).Grounded().At(0, 0, -0.55f);
    m.Box({0.1f, 0.1f, 0.7f}, kIron).At(0, 2.05f, -0.25f);
    m.Box({0.03f, 0.5f, 0.03f}, kSteel).At(0, 1.8f, 0);
    m.Cylinder(0.27f, 1.05f, kRed, 8, 0.09f).At(0, 1.05f, 0);
    // The band has as many sides as the bag. It is only 0.01 wider, and with other facets its flat
    // sides, 0.28 * cos 22.5 = 0.259 from the axis, would let the bag's corners poke through.
    m.Lathe({{0.28f, 0.95f}, {0.28f, 1.13f}}, kWhite, 8);
    return m.Build("PunchBag");
}

engine::MeshPtr Crates() {
    MeshBuilder m;
    m.Group([&] { AddCrate(m, 0.85f); }).At(0.4f, 0, 0);
    m.Group([&] { AddCrate(m, 0.6f); }).Turn(0, 20).At(0.38f, 0.83f, 0);
    m.Cylinder(0.35f, 0.9f, kBlue, 8, 0.05f).Grounded().At(-0.48f, 0, 0.05f);
    m.Lathe({{0.365f, 0.25f}, {0.365f, 0.32f}}, kNavy, 8).Repeat(2, {0, 0.33f, 0}).At(-0.48f, 0, 0.05f);
    return m.Build("Crates");
}

engine::MeshPtr Bin() {
    MeshBuilder m;
    m.Cone(0.24f, 0.62f, kLeaf, 8, 0.3f).Grounded();
    m.Cone(0.33f, 0.12f, kLeaf.Shaded(0.75f), 8, 0.2f).At(0, 0.68f, 0);
    m.Box({0.18f, 0.06f, 0.05f}, kSteel).At(0, 0.77f, 0);
    return m.Build("Bin");
}

engine::MeshPtr VegetableBed() {
    MeshBuilder m;
    m.Box({2.2f, 0.3f, 1.2f}, kWood, 0.04f).Grounded();
    m.Rectangle(2.0f, 1.0f, kSoilDark).Turn(-90).At(0, 0.305f, 0);
    m.Sphere(0.2f, kGreen, 5).Faceted().At(-0.72f, 0.4f, -0.24f).Repeat(4, {0.48f, 0, 0});
    m.Group([&] {
         m.Dome(0.17f, kOrange, 6);
         m.Box({0.05f, 0.1f, 0.05f}, kLeaf).At(0, 0.2f, 0);
     })
        .At(-0.6f, 0.32f, 0.26f)
        .Repeat(3, {0.6f, 0, 0});
    return m.Build("VegetableBed");
}

engine::MeshPtr MopStation() {
    MeshBuilder m;
    m.Box({0.9f, 1.3f, 0.5f}, kTeal, 0.05f).Grounded().At(0.3f, 0, 0);
    m.Rectangle(0.72f, 0.42f, kTeal.Shaded(0.5f)).At(0.3f, 0.95f, 0.255f);
    m.Box({0.13f, 0.26f, 0.06f}, kPink).At(0.08f, 0.88f, 0.27f).Repeat(3, {0.22f, 0, 0});
    m.Cone(0.22f, 0.4f, kYellow, 8, 0.29f).Grounded().At(-0.5f, 0, 0.05f);
    m.Disc(0.24f, kWater, 8).Turn(-90).At(-0.5f, 0.405f, 0.05f);
    m.Rod({-0.5f, 0.4f, 0.05f}, {-0.25f, 1.55f, -0.1f}, 0.03f, kWood, 4);
    m.Dome(0.15f, kWhite, 6).At(-0.5f, 0.4f, 0.05f);
    return m.Build("MopStation");
}

engine::MeshPtr LampPost() {
    MeshBuilder m;
    m.Cone(0.2f, 0.4f, kIron, 6, 0.1f).Grounded();
    m.Lathe({{0.06f, 0}, {0.05f, kLampHeight}}, kIron, 5);
    m.Sphere(0.24f, kLamp, 6).At(0, kLampHeight, 0);
    m.Cone(0.22f, 0.14f, kIron, 6).At(0, kLampHeight + 0.26f, 0);
    return m.Build("LampPost");
}

engine::MeshPtr Fence(float width) {
    MeshBuilder m;
    AddChainLink(m, width);
    // There is a post at one end only, so that panels set side by side have a single post at each
    // joint. The +X end of the last panel is left without one.
    m.Box({0.12f, kFenceHeight + 0.3f, 0.12f}, kIron).Grounded().At(-width / 2, 0, 0);
    m.Box({width, 0.07f, 0.07f}, kIron).At(0, kFenceHeight, 0);
    m.Box({width, 0.24f, 0.3f}, kConcrete).Grounded();
    // Six coils are spaced width / 6 apart, the first half a step in from the edge: for a width of
    // 6 they run from -2.5 to 2.5. The spacing therefore carries on evenly into the next panel.
    m.Lathe({{0.23f, 0}, {0.19f, 0}}, kSteel, 7)
        .Turn(70, 40)
        .At(-width * 5 / 12, kFenceHeight + 0.22f, 0)
        .Repeat(6, {width / 6, 0, 0});
    return m.Build("Fence");
}

engine::MeshPtr Gate(float width) {
    MeshBuilder m;
    AddChainLink(m, width);
    m.Box({0.14f, kFenceHeight, 0.14f}, kYellow).Grounded().At(width / 2, 0, 0).MirrorX();
    m.Box({width, 0.14f, 0.14f}, kYellow).At(0, 0.1f, 0).Repeat(2, {0, kFenceHeight - 0.1f, 0});
    m.Disc(0.42f, kRed, 8).At(0, 1.1f, 0.03f);
    m.Rectangle(0.56f, 0.15f, kWhite).At(0, 1.1f, 0.04f);
    return m.Build("Gate");
}

engine::MeshPtr Watchtower(Color wall, Color roof) {
    MeshBuilder m;
    m.Box({1.9f, 3.6f, 1.9f}, wall).Taper(0.75f).Gradient(wall.Shaded(0.8f)).Grounded();
    m.Box({2.6f, 0.75f, 2.6f}, roof, 0.07f).At(0, 3.9f, 0);
    m.Box({2.1f, 0.95f, 2.1f}, kGlass).At(0, 4.75f, 0);
    // The pair is a corner post and the one in the middle of that side. Ring turns it to all four
    // sides, which gives eight posts; a third repeat would put a second post in every corner.
    m.Box({0.16f, 1.0f, 0.16f}, kPorcelain).At(1.05f, 4.75f, 1.05f).Repeat(2, {-1.05f, 0, 0}).Ring(4);
    m.Cone(1.9f, 0.9f, roof.Shaded(0.85f), 4).Faceted().At(0, 5.65f, 0);
    // The lamp is built pointing along +Z with its wide end forward. The group's turn of 15
    // degrees then tips cone and glass together, so that the beam points down into the yard.
    m.Group([&] {
         m.Cone(0.2f, 0.45f, kIron, 8, 0.32f).Turn(90);
         m.Disc(0.26f, kLamp, 8).At(0, 0, 0.23f);
     })
        .Turn(15)
        .At(0, 4.5f, 1.45f);
    return m.Build("Watchtower");
}

engine::MeshPtr Van() {
    MeshBuilder m;
    m.RoundBox({1.9f, 1.7f, 3.2f}, kPorcelain, 0.2f).At(0, 1.25f, -0.4f);
    m.RoundBox({1.85f, 0.85f, 1.3f}, kGuardNavy, 0.2f).At(0, 0.82f, 1.5f);
    m.Box({1.94f, 0.42f, 3.1f}, kGuardNavy).At(0, 0.85f, -0.4f);
    m.Box({1.5f, 0.55f, 0.1f}, kGlass).At(0, 1.58f, 1.17f);
    // The side windows, the stripe and the bars are boxes right through the body, so one box
    // serves both sides. Their widths set what lies on top: body 1.9, glass 1.93, stripe 1.94,
    // bars 1.96.
    m.Box({1.93f, 0.5f, 0.6f}, kGlass).At(0, 1.58f, 0.65f);
    m.Box({1.93f, 0.45f, 1.3f}, kInk).At(0, 1.58f, -0.9f);
    m.Box({1.96f, 0.47f, 0.06f}, kSteel).At(0, 1.58f, -1.3f).Repeat(4, {0, 0, 0.27f});
    m.Disc(0.16f, kGold, 5).Turn(0, 90).At(0.98f, 0.86f, -0.4f).MirrorX();
    m.Box({0.5f, 0.18f, 0.28f}, kRed, 0.05f).At(0.27f, 2.17f, 0.6f);
    m.Box({0.5f, 0.18f, 0.28f}, kBlue, 0.05f).At(-0.27f, 2.17f, 0.6f);
    m.Box({2.0f, 0.2f, 4.35f}, kGrey, 0.06f).At(0, 0.45f, 0.08f);
    m.Disc(0.15f, kLamp, 8).At(0.58f, 0.88f, 2.16f).MirrorX();
    // The wheel is made standing on its axis and then turned so that the axle lies along X. The
    // two mirrors make four of it, and the height equals the tyre's radius, which puts it on the
    // ground.
    m.Group([&] {
         m.Cylinder(0.4f, 0.3f, kInk, 10);
         m.Cylinder(0.2f, 0.33f, kSteel, 6);
     })
        .Turn(0, 0, 90)
        .At(0.9f, 0.4f, 1.25f)
        .MirrorX()
        .MirrorZ();
    return m.Build("Van");
}

engine::MeshPtr AirConditioner() {
    MeshBuilder m;
    m.Box({1.2f, 0.6f, 1.0f}, kLightGrey, 0.06f).Grounded();
    m.Disc(0.38f, kDarkGrey).Turn(-90).At(0, 0.605f, 0);
    // The offset of 0.04 to the side sets each blade off the centre line, so the four copies form
    // a pinwheel and not a plain cross.
    m.Rectangle(0.14f, 0.32f, kSteel).Turn(-90).At(0.04f, 0.615f, 0.18f).Ring(4);
    m.Rectangle(0.9f, 0.05f, kGrey).At(0, 0.18f, 0.505f).Repeat(3, {0, 0.12f, 0});
    return m.Build("AirConditioner");
}

engine::MeshPtr Skylight() {
    MeshBuilder m;
    m.Box({2.2f, 0.2f, 1.4f}, kPorcelain).Grounded();
    m.Rectangle(0.6f, 1.16f, kGlass).Gradient(kBlue).Turn(-90).At(-0.68f, 0.205f, 0).Repeat(3, {0.68f, 0, 0});
    return m.Build("Skylight");
}

engine::MeshPtr RoofVent() {
    MeshBuilder m;
    m.Lathe({{0.2f, 0}, {0.2f, 0.55f}}, kSteel, 6);
    m.Lathe({{0.38f, 0.5f}, {0, 0.75f}}, kLightGrey, 8);
    return m.Build("RoofVent");
}

engine::MeshPtr Drain() {
    MeshBuilder m;
    m.Disc(0.42f, kGrey).Turn(-90).At(0, 0.008f, 0);
    m.Rectangle(0.07f, 0.46f, kDarkGrey).Turn(-90).At(-0.21f, 0.014f, 0).Repeat(4, {0.14f, 0, 0});
    return m.Build("Drain");
}

engine::MeshPtr LightPool(float radius, Color color) {
    MeshBuilder m;
    // The profile runs from the rim to the middle, which stands 0.01 higher. Black adds nothing in
    // an additive material, so the pool fades out without a visible edge.
    m.Lathe({{radius, 0}, {radius * 0.7f, 0.002f}, {radius * 0.35f, 0.008f}, {0, 0.01f}}, color, 14)
        .Gradient(engine::kBlack);
    return m.Build("LightPool");
}

}  // namespace content::props
