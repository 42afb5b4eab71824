/*
 * Builds low-poly meshes for the furniture, bars, doors and wall or floor dressing of a cell. Each
 * public function fills its own local MeshBuilder with primitives and bakes them with Build, so no
 * state passes between calls. Pieces needed by several props come from helpers that append to the
 * caller's builder. The chained calls after a shape act in the order written: Turn before At spins
 * it in place, and MirrorX after At puts a twin on the other side. Flat details sit a few
 * millimetres in front of what they cover, so that the two surfaces do not flicker.
 */
#include "content/art/props/cell_props.h"

#include <array>
#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

// The bars fill only the inside of the span, as the two side posts close its ends. A width of 2
// gives 6 gaps of 0.333 and 5 bars, from x = -0.667 to 0.667. The width must be about 0.54 or
// more, so that count is at least 2: it is a divisor, and count - 1 is the number of bars.
void AddGrille(MeshBuilder& m, float width, Color color) {
    const int count = engine::RoundToInt(width / 0.36f);
    const float gap = width / static_cast<float>(count);
    m.Lathe({{0.035f, 0}, {0.035f, kBarsHeight}}, kSteel, 5).At(gap - width / 2, 0, 0).Repeat(count - 1, {gap, 0, 0});
    m.Box({width, 0.12f, 0.12f}, color).At(0, 0.08f, 0).Repeat(2, {0, kBarsHeight - 0.1f, 0});
    m.Box({0.12f, kBarsHeight, 0.14f}, color).Grounded().At(width / 2 - 0.06f, 0, 0).MirrorX();
}

// The 1.92 wide box ends exactly at top, so top is the lying height. The cover and the pillow rise
// 0.025 and 0.105 above it.
void AddBed(MeshBuilder& m, float top) {
    m.Box({2.0f, 0.08f, 0.95f}, kIron).At(0, top - 0.19f, 0);
    m.Box({1.92f, 0.16f, 0.9f}, kPorcelain, 0.05f).At(0, top - 0.08f, 0);
    m.Box({1.25f, 0.17f, 0.94f}, kMattress, 0.05f).At(-0.35f, top - 0.06f, 0);
    m.Box({0.38f, 0.13f, 0.62f}, kWhite, 0.06f).At(0.7f, top + 0.04f, 0);
}

void AddCarton(MeshBuilder& m, float size) {
    m.Box({size, size * 0.8f, size}, kRoot, 0.02f).Grounded();
    // The strip is 0.01 larger than the carton in height and depth, so it shows on the top, front
    // and back without sharing a plane with them.
    m.Box({size * 0.2f, size * 0.8f + 0.01f, size + 0.01f}, kCream).Grounded();
}

// The eyes are discs in the ground colour, so they read as holes only if the caller passes the
// colour that lies behind the skull.
void AddSkull(MeshBuilder& m, Color ground) {
    m.Rectangle(0.8f, 0.08f, kCream).Turn(0, 0, 35).MirrorX().At(0, -0.05f, 0);
    m.Disc(0.22f, kWhite).At(0, 0.05f, 0.01f);
    m.Rectangle(0.24f, 0.2f, kWhite).At(0, -0.15f, 0.01f);
    m.Disc(0.06f, ground, 6).At(0.09f, 0.03f, 0.02f).MirrorX();
}

}  // namespace

engine::MeshPtr Bars(float width, Color color) {
    MeshBuilder m;
    AddGrille(m, width, color);
    return m.Build("Bars");
}

engine::MeshPtr CellDoor(float width, Color color) {
    MeshBuilder m;
    AddGrille(m, width, color);
    m.Box({width, 0.14f, 0.1f}, color).At(0, 1, 0);
    // The lock stands out to z = 0.09, and the keyhole is drawn at 0.095 on the +Z side only.
    m.Box({0.34f, 0.42f, 0.18f}, kGold, 0.04f).At(width / 2 - 0.24f, 1, 0);
    m.Disc(0.055f, kInk, 6).At(width / 2 - 0.24f, 1.05f, 0.095f);
    m.Rectangle(0.045f, 0.14f, kInk).At(width / 2 - 0.24f, 0.96f, 0.095f);
    return m.Build("CellDoor");
}

// The digit must be 0 to 9; at() throws for anything else. Bit i of a digit's mask switches on the
// stroke at kPlaces[i]: 2 is 0x5B, bits 0, 1, 3, 4 and 6, which leaves out one upright on each
// side. The order of kPlaces must therefore match the bits.
engine::MeshPtr NumberPlate(int digit, Color color) {
    // Seven strokes, clockwise from the top and then the middle. The reader's right is -X.
    constexpr std::array<int, 10> kStrokes{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    constexpr std::array<Vector2, 7> kPlaces{{{0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {1, -1}, {1, 1}, {0, 0}}};
    MeshBuilder m;
    m.Box({0.56f, 0.62f, 0.08f}, color, 0.035f);
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        if ((kStrokes.at(digit) >> i & 1) == 0) continue;
        // Both strokes of a 1 lie at x = -0.09, so it is moved by 0.09 to stand in the middle of
        // the plate.
        const Vector2 at = kPlaces[i] * 0.09f + Vector2(digit == 1 ? 0.09f : 0, 0);
        // The x of a place also gives the turn: 0 leaves a stroke level, and 1 or -1 stands it
        // upright.
        m.Rectangle(0.26f, 0.08f, kWhite).Turn(0, 0, kPlaces[i].x * 90).At(at.x, at.y, 0.05f);
    }
    return m.Build("NumberPlate");
}

engine::MeshPtr Bunk() {
    MeshBuilder m;
    AddBed(m, kLowerMattressHeight);
    AddBed(m, kUpperMattressHeight);
    m.Box({0.09f, 1.55f, 0.09f}, kIron).Grounded().At(1, 0, 0.46f).MirrorX().MirrorZ();
    m.Box({0.06f, 0.06f, 0.92f}, kIron).At(1, 1.48f, 0).MirrorX();
    m.Box({0.06f, 1.2f, 0.06f}, kIron).Grounded().At(-0.55f, 0, 0.5f);
    // The rungs run from x = -0.995 to -0.545, so they join the corner post to the ladder's single
    // upright.
    m.Box({0.45f, 0.05f, 0.05f}, kSteel).At(-0.77f, 0.55f, 0.5f).Repeat(2, {0, 0.3f, 0});
    return m.Build("Bunk");
}

engine::MeshPtr Toilet() {
    MeshBuilder m;
    m.Lathe({{0.2f, 0}, {0.16f, 0.12f}, {0.28f, 0.3f}}, kPorcelain, 10);
    m.Torus(0.23f, 0.12f, kWhite, 10, 4).At(0, 0.3f, 0);
    // Flat shapes are made facing +Z; a turn of -90 about X lays them down facing up.
    m.Disc(0.2f, kWater).Turn(-90).At(0, 0.29f, 0);
    m.Box({0.56f, 0.6f, 0.24f}, kPorcelain, 0.05f).At(0, 0.52f, -0.38f);
    m.Box({0.62f, 0.07f, 0.3f}, kWhite).At(0, 0.85f, -0.38f);
    m.Box({0.12f, 0.04f, 0.04f}, kGrey).At(0.16f, 0.72f, -0.24f);
    return m.Build("Toilet");
}

engine::MeshPtr Sink() {
    MeshBuilder m;
    m.Cone(0.12f, 0.55f, kPorcelain, 6, 0.08f).Grounded();
    m.Box({0.6f, 0.2f, 0.48f}, kPorcelain, 0.07f).At(0, 0.62f, 0);
    // The basin's top is at 0.72, so the water lies just above it. Scaling after the turn
    // stretches the disc along X and narrows it along Z.
    m.Disc(0.17f, kWater, 8).Turn(-90).Scale(1.2f, 1, 0.85f).At(0, 0.725f, 0.03f);
    m.Box({0.05f, 0.05f, 0.2f}, kGrey).At(0, 0.82f, -0.14f);
    m.Box({0.52f, 0.62f, 0.04f}, kIron).At(0, 1.35f, -0.23f);
    m.Rectangle(0.44f, 0.54f, kGlass).At(0, 1.35f, -0.2f);
    m.Rectangle(0.07f, 0.4f, kWhite).Turn(0, 0, 30).At(0.03f, 1.37f, -0.19f);
    return m.Build("Sink");
}

engine::MeshPtr Desk() {
    MeshBuilder m;
    // The top surface is at 0.65. The decor functions below put their desk items at that height,
    // so change them together.
    m.Box({1.1f, 0.08f, 0.6f}, kWood, 0.03f).At(0, 0.61f, 0);
    m.Box({0.07f, 0.58f, 0.07f}, kIron).Grounded().At(0.47f, 0, 0.23f).MirrorX().MirrorZ();
    return m.Build("Desk");
}

engine::MeshPtr Stool() {
    MeshBuilder m;
    // The seat's top is at 0.35, the same as kBenchHeight in canteen_props.h, which sitting clips
    // rely on.
    m.Cylinder(0.24f, 0.07f, kWood, 8).At(0, 0.315f, 0);
    m.Box({0.05f, 0.3f, 0.05f}, kIron).Grounded().At(0.15f, 0, 0).Ring(3);
    return m.Build("Stool");
}

engine::MeshPtr BarredWindow() {
    MeshBuilder m;
    m.Box({1.0f, 0.72f, 0.08f}, kConcreteDark);
    m.Rectangle(0.84f, 0.56f, kDaySky).Gradient(kGlass).At(0, 0, 0.05f);
    m.Box({0.05f, 0.6f, 0.05f}, kIron).At(-0.22f, 0, 0.08f).Repeat(3, {0.22f, 0, 0});
    m.Box({1.12f, 0.07f, 0.2f}, kConcrete).At(0, -0.38f, 0.05f);
    return m.Build("BarredWindow");
}

engine::MeshPtr WallLamp() {
    MeshBuilder m;
    m.Box({0.2f, 0.08f, 0.2f}, kIron).At(0, 0.17f, 0.1f);
    m.Sphere(0.13f, kLamp, 6).At(0, 0.03f, 0.14f);
    return m.Build("WallLamp");
}

// The pieces are placed in the room's own coordinates, around a wall at z = 0 and a desk top at
// 0.65, so the mesh fits one layout of the cell. RivalDecor and VacatedDecor work the same way.
engine::MeshPtr HomelyDecor() {
    MeshBuilder m;
    // The rings are stacked along Z while upright; turning the whole group makes those steps of
    // 0.005 into heights above the floor.
    m.Group([&] {
         m.Disc(1.0f, kTeal, 14);
         m.Disc(0.82f, kCream, 14).At(0, 0, 0.005f);
         m.Disc(0.66f, kOrange, 14).At(0, 0, 0.01f);
         m.Disc(0.34f, kYellow, 14).At(0, 0, 0.015f);
     })
        .Turn(-90)
        .Scale(1.15f, 1, 1)
        .At(1.2f, 0.015f, 3);
    // A poster of the beach that waits outside.
    m.Group([&] {
         m.Rectangle(1.2f, 0.78f, kWhite);
         m.Rectangle(1.1f, 0.68f, kDaySky).At(0, 0, 0.005f);
         m.Disc(0.14f, kYellow).At(-0.28f, 0.14f, 0.01f);
         m.Rectangle(1.1f, 0.26f, kBlue).At(0, -0.21f, 0.012f);
         m.Plate({{0.55f, -0.34f}, {0.55f, -0.08f}, {0.2f, -0.12f}, {-0.15f, -0.34f}}, kSand).At(0, 0, 0.02f);
     })
        .Turn(0, 0, 4)
        .At(1.55f, 2.05f, 0.03f);
    constexpr std::array kFlags{kRed, kYellow, kTeal, kPink};
    for (int i = 0; i < 12; ++i) {
        // Twelve flags run from x = -2.42 to 2.42. The absolute sine makes two swags that meet
        // high at x = 0: the flag at -0.22 hangs from about 2.80, the one at -1.1 from about 2.66.
        const float x = -2.42f + 0.44f * static_cast<float>(i);
        m.Plate({{-0.19f, 0}, {0.19f, 0}, {0, -0.3f}}, kFlags[i % kFlags.size()])
            .At(x, 2.85f - 0.2f * std::abs(std::sin(x * 1.2f)), 0.14f);
    }
    // A radio and a plant on the desk.
    m.Box({0.42f, 0.26f, 0.18f}, kRed, 0.04f).At(-0.1f, 0.78f, 0.3f);
    m.Disc(0.085f, kInk, 8).At(-0.03f, 0.78f, 0.395f);
    m.Rod({-0.25f, 0.9f, 0.3f}, {-0.1f, 1.2f, 0.3f}, 0.012f, kIron, 3);
    m.Cone(0.09f, 0.18f, kBrick, 6, 0.13f).At(-0.62f, 0.74f, 0.35f);
    m.Sphere(0.18f, kGreen, 5).Roughen(0.03f).At(-0.62f, 0.98f, 0.35f);
    return m.Build("HomelyDecor");
}

engine::MeshPtr RivalDecor(Color gangColor) {
    MeshBuilder m;
    m.Group([&] {
         m.Plate({{-0.6f, 0.42f}, {0.6f, 0.42f}, {0.6f, -0.45f}, {0, -0.34f}, {-0.6f, -0.45f}}, gangColor);
         m.Group([&] { AddSkull(m, gangColor); }).At(0, 0.04f, 0.01f);
     }).At(1.55f, 2.15f, 0.03f);
    m.Group([&] {
         // Four strokes from x = 0 to 0.3, and a slanted one through their middle at 0.15, make a
         // tally of five. The group is then repeated higher up.
         m.Rectangle(0.035f, 0.3f, kDarkGrey).Repeat(4, {0.1f, 0, 0});
         m.Rectangle(0.48f, 0.035f, kDarkGrey).Turn(0, 0, 25).At(0.15f, 0, 0);
     })
        .At(-2.35f, 1.85f, 0.03f)
        .Repeat(2, {0.12f, 0.42f, 0});
    m.Group([&] {
         m.Rectangle(2.2f, 1.6f, gangColor.Shaded(0.75f));
         m.Rectangle(1.9f, 1.3f, gangColor).At(0, 0, 0.005f);
         // The skull grows 1.6 times across, but its layers are pressed to half their spacing, so
         // that it stays nearly flat on the rug.
         m.Group([&] { AddSkull(m, gangColor); }).Scale(1.6f, 1.6f, 0.5f).At(0, 0, 0.01f);
     })
        .Turn(-90, 5)
        .At(1.2f, 0.015f, 3);
    m.Group([&] {
         m.Box({0.5f, 0.05f, 0.05f}, kSteel);
         m.Cylinder(0.14f, 0.12f, kInk, 6).Turn(0, 0, 90).At(0.2f, 0, 0).MirrorX();
     })
        .Turn(0, 20)
        .At(-0.3f, 0.78f, 0.35f);
    return m.Build("RivalDecor");
}

engine::MeshPtr VacatedDecor() {
    MeshBuilder m;
    m.Group([&] { AddCarton(m, 0.6f); }).Turn(0, 12).At(-2.25f, 0, 5.05f);
    // 0.48 is the height of the carton below, 0.6 * 0.8.
    m.Group([&] { AddCarton(m, 0.42f); }).Turn(0, -15).At(-2.25f, 0.48f, 5.05f);
    m.Group([&] { AddCarton(m, 0.45f); }).Turn(0, 35).At(-1.55f, 0, 5.15f);
    // The guards have taped off the hole.
    m.Group([&] {
         m.Rectangle(2.1f, 0.2f, kYellow);
         m.Rectangle(0.14f, 0.2f, kInk).At(-0.85f, 0, 0.004f).Repeat(6, {0.34f, 0, 0});
     })
        .Turn(-90, 45)
        .MirrorX()
        .At(-1.3f, 0.14f, 3.05f);
    return m.Build("VacatedDecor");
}

engine::MeshPtr DoorwayFrame(Color color) {
    MeshBuilder m;
    m.Rectangle(1.6f, 2.1f, color.Shaded(0.35f)).Gradient(kLamp).At(0, 1.05f, 0.02f);
    m.Box({0.24f, 2.15f, 0.3f}, color, 0.04f).Grounded().At(0.9f, 0, 0.1f).MirrorX();
    m.Box({2.2f, 0.24f, 0.42f}, color, 0.05f).At(0, 2.2f, 0.15f);
    // The panel is pushed back before it tilts, so the white face lies 0.025 behind kDoorwaySign.
    // Something placed at that point with the same tilt stands just clear of the panel.
    m.Group([&] {
         m.Box({1.5f, 1.2f, 0.12f}, color, 0.05f);
         m.Rectangle(1.26f, 0.98f, kWhite).At(0, 0, 0.065f);
     })
        .At(0, 0, -0.09f)
        .Turn(-kDoorwaySignTilt)
        .At(kDoorwaySign);
    m.Rectangle(1.8f, 1.1f, color).Turn(-90).At(0, 0.012f, 0.7f);
    // Laid flat, the arrow's tip turns from +Y to -Z, so it points into the doorway. It lies above
    // the mat, at 0.02 against 0.012.
    m.Plate({{0, 0.3f}, {0.4f, -0.1f}, {0.4f, -0.3f}, {0, 0.05f}, {-0.4f, -0.3f}, {-0.4f, -0.1f}}, kWhite)
        .Turn(-90)
        .At(0, 0.02f, 0.8f);
    return m.Build("DoorwayFrame");
}

// The origin is the hinge, at floor level, and the leaf reaches to x = -0.76, so a plain turn
// about Y swings it.
engine::MeshPtr DoorwayLeaf(Color color) {
    MeshBuilder m;
    m.Box({0.76f, 1.9f, 0.06f}, kPorcelain).At(-0.38f, 1.0f, 0);
    m.Disc(0.15f, kGlass, 8).At(-0.38f, 1.4f, 0.035f).MirrorZ();
    m.Box({0.77f, 0.3f, 0.08f}, color).At(-0.38f, 0.3f, 0);
    return m.Build("DoorwayLeaf");
}

engine::MeshPtr Doorway(Color color) {
    MeshBuilder m;
    m.Add(*DoorwayFrame(color));
    // Turning about the hinge, then moving, then mirroring gives two leaves that open
    // symmetrically. Another order would move the hinge or hang both leaves on one side.
    m.Add(*DoorwayLeaf(color)).Turn(0, kDoorwayOpenYaw).At(kDoorwayHinge).MirrorX();
    return m.Build("Doorway");
}

// The layers build outwards along +Z: yellow frame to 0.15, iron slab to 0.25, then the bars, and
// the lock to 0.48 with its keyhole at 0.485. Thickening one layer means moving those in front of
// it.
engine::MeshPtr EscapeDoor() {
    MeshBuilder m;
    m.Box({2.5f, 2.7f, 0.3f}, kYellow, 0.06f).Grounded();
    m.Rectangle(0.24f, 0.26f, kInk).At(1.08f, 0.3f, 0.155f).Repeat(5, {0, 0.52f, 0}).MirrorX();
    m.Box({1.85f, 2.35f, 0.2f}, kIron, 0.06f).Grounded().At(0, 0, 0.15f);
    m.Box({1.9f, 0.16f, 0.08f}, kGrey).At(0, 0.35f, 0.27f).Repeat(2, {0, 1.7f, 0});
    m.Box({1.9f, 0.08f, 0.06f}, kSteel).Turn(0, 0, 32).MirrorX().At(0, 1.2f, 0.28f);
    m.Torus(0.19f, 0.09f, kLightGrey, 8, 4).Turn(90).At(0, 1.42f, 0.38f);
    m.Box({0.62f, 0.52f, 0.2f}, kGold, 0.07f).At(0, 1.1f, 0.38f);
    m.Disc(0.075f, kInk, 6).At(0, 1.15f, 0.485f);
    m.Rectangle(0.06f, 0.18f, kInk).At(0, 1.04f, 0.485f);
    m.Dome(0.2f, kRed).At(0, 2.7f, 0.05f);
    return m.Build("EscapeDoor");
}

}  // namespace content::props
