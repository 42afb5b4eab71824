/*
 * Builds small models by adding primitives to the caller's MeshBuilder and chaining moves, turns
 * and gradients onto them. A function keeps nothing between calls, so what it makes depends on the
 * builder and the palette alone. SpreadShirt, RoundPlate and Tray are parts shared by several of
 * the models. Boxes are centred on their origin, so the top of one is at half its height, and flat
 * details are laid a few thousandths above that so that they are not buried in the surface or
 * fighting with it.
 */
#include "content/economy/currency_models.h"

#include "content/art/palette.h"

namespace content::models {
namespace {

using namespace palette;

/// A shirt spread flat, with its collar towards +Z.
void SpreadShirt(MeshBuilder& mesh, Color color, float thickness) {
    // Runs round the shirt once, mirrored about X = 0: hem, side, sleeve out to 0.36, shoulder,
    // then the collar's notch, which dips from 0.25 to 0.18.
    const std::vector<Vector2> outline{{-0.2f, -0.24f}, {0.2f, -0.24f},  {0.2f, 0.06f},   {0.29f, 0.01f},
                                       {0.36f, 0.14f},  {0.18f, 0.25f},  {0.08f, 0.25f},  {0, 0.18f},
                                       {-0.08f, 0.25f}, {-0.18f, 0.25f}, {-0.36f, 0.14f}, {-0.29f, 0.01f},
                                       {-0.2f, 0.06f}};
    // The thickness is split evenly about Y = 0, so a shirt 0.12 thick has its top at 0.06.
    // Details laid on it depend on that height.
    mesh.Extrude(outline, thickness, color).Turn(90).Gradient(color.Shaded(0.72f));
}

/// A round plate with a raised rim of its own colour, standing on the origin.
void RoundPlate(MeshBuilder& mesh, float radius, Color color, Color rim) {
    // The three rings share one side count, or their edges would not meet corner to corner.
    constexpr int kSides = 10;
    // Radii follow the plate's size but heights are fixed, so a plate of any radius is 0.042 high.
    mesh.Lathe({{0, 0}, {radius * 0.6f, 0}, {radius * 0.86f, 0.024f}}, color.Shaded(0.9f), kSides);
    // Starts and ends on the neighbouring rings' end points, which closes the plate without a gap.
    mesh.Lathe({{radius * 0.86f, 0.024f}, {radius, 0.036f}, {radius * 0.88f, 0.042f}}, rim, kSides);
    // The top falls from the rim to a flat floor at 0.017, out to 72% of the radius. Whatever lies
    // on the plate must be above that.
    mesh.Lathe({{radius * 0.88f, 0.042f}, {radius * 0.72f, 0.017f}, {0, 0.017f}}, color, kSides);
}

/// A plastic tray with a lip, and a plate towards its middle.
void Tray(MeshBuilder& mesh, Color rim) {
    // Grounded puts the base at 0 and so the top at 0.05, the height the next two parts are placed
    // by.
    mesh.Box({0.8f, 0.05f, 0.56f}, kTeal, 0.02f).Grounded();
    mesh.Rectangle(0.7f, 0.46f, kTeal.Shaded(1.15f)).Turn(-90).At(0, 0.051f, 0);
    // RoundPlate returns nothing to chain on, so the group is what lets its three rings move as
    // one. The plate's floor ends up at 0.05 + 0.017 = 0.067.
    mesh.Group([&] { RoundPlate(mesh, 0.19f, kPorcelain, rim); }).At(0.05f, 0.05f, 0);
}

}  // namespace

void Banknotes(MeshBuilder& mesh) {
    mesh.Box({0.56f, 0.11f, 0.3f}, kMoney).Gradient(kMoney.Shaded(0.6f));
    // The wad's top is at 0.055; this lies at 0.057 and the two discs at 0.059, so each layer
    // shows above the last.
    mesh.Rectangle(0.48f, 0.22f, kMoney.Shaded(1.25f)).Turn(-90).At(0, 0.057f, 0);
    mesh.Disc(0.045f, kMoney.Shaded(0.7f), 6).Turn(-90).At(0.16f, 0.059f, 0).MirrorX();
    // The paper band is 0.015 taller and deeper than the wad, so it stands out 0.0075 on each side
    // and covers the print beneath it.
    mesh.Box({0.12f, 0.125f, 0.315f}, kCream);
}

void GoldBar(MeshBuilder& mesh) {
    // Half of 0.17 is 0.085, so the stamp at 0.087 lies just above the top. It is small enough to
    // stay on the face after the taper.
    mesh.Box({0.5f, 0.17f, 0.28f}, kYellow, 0.02f).Taper(0.75f).Gradient(kOrange).Faceted();
    mesh.Rectangle(0.22f, 0.09f, kLamp).Turn(-90).At(0, 0.087f, 0);
}

void Diamond(MeshBuilder& mesh) {
    // Lathe points are radius, then height: the stone stands on its tip and widens to 0.24 at
    // 0.27. The upper part starts from that same point with the same seven sides, so the halves
    // join.
    mesh.Lathe({{0, 0}, {0.24f, 0.27f}}, kGem, 7).Faceted().Gradient(kBlue);
    mesh.Lathe({{0.24f, 0.27f}, {0.14f, 0.39f}, {0, 0.39f}}, kWhite, 7).Faceted().Gradient(kGem);
}

void Key(MeshBuilder& mesh) {
    mesh.Torus(0.11f, 0.04f, kGold, 10).At(-0.19f, 0, 0);
    // The shaft starts at X = -0.09, inside the ring's tube, which is centred on -0.08 at that
    // side, so no gap shows.
    mesh.Rod({-0.09f, 0, 0}, {0.32f, 0, 0}, 0.036f, kGold);
    // Repeat counts the first one too: two teeth, at X = 0.18 and 0.28, both short of the shaft's
    // end at 0.32.
    mesh.Box({0.05f, 0.06f, 0.13f}, kYellow).At(0.18f, 0, -0.07f).Repeat(2, {0.1f, 0, 0});
}

void Capsule(MeshBuilder& mesh) {
    // Open at height 0 and closed at 0.26. Turned opposite ways, the two copies meet at their open
    // ends and make a capsule 0.52 long.
    const std::vector<Vector2> half{{0.13f, 0}, {0.13f, 0.13f}, {0.115f, 0.195f}, {0.07f, 0.245f}, {0, 0.26f}};
    mesh.Lathe(half, kPink).Gradient(kPurple).Turn(0, 0, 90);
    mesh.Lathe(half, kWhite).Turn(0, 0, -90);
}

void Dynamite(MeshBuilder& mesh) {
    // Here x is the height and y the depth: two sticks side by side and a third in the groove
    // above them. The lower centres are 0.136 apart, less than two radii of 0.07, so the sticks
    // touch.
    for (const Vector2& stick : {Vector2{0, -0.068f}, Vector2{0, 0.068f}, Vector2{0.115f, 0}}) {
        mesh.Rod({-0.25f, stick.x, stick.y}, {0.25f, stick.x, stick.y}, 0.07f, kRed, 7);
        // The bands are 0.007 wider than the stick, and MirrorX puts a second one at X = -0.12.
        mesh.Cylinder(0.077f, 0.06f, kInk, 7).Turn(0, 0, 90).At(0.12f, stick.x, stick.y).MirrorX();
    }
    // The fuse leaves the end of the upper stick, at height 0.115, and the spark sits just past
    // its tip.
    mesh.Rod({0.25f, 0.115f, 0}, {0.35f, 0.15f, 0}, 0.014f, kCream, 4);
    mesh.Sphere(0.03f, kYellow, 5).At(0.36f, 0.155f, 0);
}

void DirtyClothes(MeshBuilder& mesh) {
    const Color grime = Color::Hex(0xA8703F);
    // The group gives Roughen the whole shirt to work on, since SpreadShirt returns nothing.
    mesh.Group([&] { SpreadShirt(mesh, grime, 0.12f); }).Roughen(0.025f, 3);
    mesh.Dome(0.15f, grime.Shaded(1.1f), 6).Scale(1.1f, 0.35f, 0.8f).At(0.02f, 0.05f, -0.03f).Roughen(0.015f, 5);
    // Unlike Dynamite's sticks, these have the depth in y. Their height, 0.06, is the top of a
    // shirt 0.12 thick.
    for (const Vector2& stain : {Vector2{-0.12f, -0.15f}, Vector2{0.17f, 0.13f}, Vector2{-0.2f, 0.13f}}) {
        mesh.Dome(0.06f, kSoilDark, 6).Scale(1, 0.5f, 0.8f).At(stain.x, 0.06f, stain.y);
    }
}

void CleanClothes(MeshBuilder& mesh) {
    SpreadShirt(mesh, kInmateOrange, 0.12f);
    // The stripe and the badge lie at 0.062, just over the shirt's top at 0.06; a thicker shirt
    // would need both raised.
    mesh.Rectangle(0.4f, 0.06f, kWhite).Turn(-90).At(0, 0.062f, -0.1f);
    mesh.Rectangle(0.1f, 0.06f, kWhite).Turn(-90).At(0.1f, 0.062f, 0.08f);
}

void IronedClothes(MeshBuilder& mesh) {
    mesh.Box({0.5f, 0.06f, 0.44f}, kInmateOrange.Shaded(0.85f), 0.02f);
    // The upper fold spans 0.025 to 0.085 and sinks 0.005 into the lower one. The flat details go
    // at 0.087 for that reason.
    mesh.Box({0.5f, 0.06f, 0.44f}, kInmateOrange, 0.02f).At(0, 0.055f, 0);
    // Mirrored last, so the other collar flap gets the opposite angle as well as the opposite
    // side.
    mesh.Box({0.15f, 0.03f, 0.08f}, kWhite).Turn(0, -35).At(0.07f, 0.095f, 0.15f).MirrorX();
    // Three buttons in all, at Z = 0.04, -0.05 and -0.14.
    mesh.Disc(0.02f, kWhite, 6).Turn(-90).At(0, 0.087f, 0.04f).Repeat(3, {0, 0, -0.09f});
    mesh.Rectangle(0.1f, 0.08f, kCream).Turn(-90).At(0.14f, 0.087f, -0.02f);
}

void Soup(MeshBuilder& mesh) {
    mesh.Lathe({{0, 0}, {0.08f, 0}, {0.16f, 0.06f}, {0.19f, 0.13f}}, kWhite, 9).Gradient(kLightGrey);
    // Takes up the bowl's last point, then turns inwards to a radius of 0.175.
    mesh.Lathe({{0.19f, 0.13f}, {0.2f, 0.16f}, {0.175f, 0.165f}}, kRed, 9);
    // At 0.178 the soup reaches under the rim's inner edge, so no gap shows from above.
    mesh.Disc(0.178f, kOrange, 9).Turn(-90).At(0, 0.14f, 0);
    // Bits of leek and carrot afloat.
    for (const Vector3& bit : {Vector3{0.06f, 0, 0.04f}, Vector3{-0.07f, 0, 0.02f}, Vector3{0, 0, -0.08f}}) {
        // The turn comes from the position, to keep the bits from lining up: 0.06 gives 24
        // degrees, -0.07 gives -28 and 0 none.
        mesh.Rectangle(0.05f, 0.05f, kGreen).Turn(-90, bit.x * 400).At(bit + Vector3(0, 0.143f, 0));
    }
    mesh.Disc(0.03f, kYellow, 5).Turn(-90).At(-0.02f, 0.143f, 0.07f);
}

void HotDog(MeshBuilder& mesh) {
    const Color bun = kSand.Shaded(0.95f);
    // Each half is 0.075 high from its centre and raised by as much, so it rests on 0. The halves
    // overlap in the middle, and the sausage sticks out 0.09 past them at each end.
    mesh.Sphere(0.1f, bun, 7).Scale(2.3f, 0.75f, 0.9f).At(0, 0.075f, 0.05f).MirrorZ();
    // The sausage, round at both ends, lies along X.
    mesh.Lathe({{0, -0.32f}, {0.045f, -0.3f}, {0.056f, -0.24f}, {0.056f, 0.24f}, {0.045f, 0.3f}, {0, 0.32f}}, kBrick, 7)
        .Turn(0, 0, 90)
        .At(0, 0.1f, 0);
    // A zigzag of mustard along the top.
    std::vector<Vector2> zigzag, back;
    // Seven points from X = -0.22 to about 0.22, swinging from side to side. Each gives one point
    // to either edge of a strip 0.024 wide.
    for (int i = 0; i <= 6; ++i) {
        const float x = -0.22f + 0.073f * static_cast<float>(i);
        const float z = i % 2 == 0 ? -0.022f : 0.022f;
        zigzag.push_back({x, z - 0.012f});
        back.push_back({x, z + 0.012f});
    }
    // The second edge is added backwards, so that the outline goes out along one side and returns
    // along the other instead of crossing itself.
    zigzag.insert(zigzag.end(), back.rbegin(), back.rend());
    // The sausage's top is at 0.1 + 0.056 = 0.156, just below the mustard.
    mesh.Plate(zigzag, kYellow).Turn(-90).At(0, 0.158f, 0);
}

void Apple(MeshBuilder& mesh) {
    // Both ends of the profile are drawn in, the base to 0.01 and the top from 0.22 to 0.19, which
    // makes the dimples. The stalk starts at the bottom of the upper one.
    mesh.Lathe({{0, 0.01f}, {0.08f, 0}, {0.135f, 0.07f}, {0.13f, 0.16f}, {0.08f, 0.22f}, {0, 0.19f}}, kRed, 9)
        .Gradient(kRed.Shaded(0.75f));
    mesh.Rod({0, 0.19f, 0}, {0.02f, 0.27f, 0}, 0.012f, kWoodDark, 3);
    mesh.Sphere(0.05f, kLeaf, 5).Scale(1.3f, 0.3f, 0.6f).Turn(0, 0, 25).At(0.065f, 0.25f, 0);
}

void Sandwich(MeshBuilder& mesh) {
    const std::vector<Vector2> slice{{-0.2f, -0.17f}, {0.2f, -0.17f}, {-0.2f, 0.2f}};
    const auto layer = [&](float height, float thickness, Color color, float grow) {
        // Works on a copy, so one layer's growth does not carry over to the next.
        std::vector<Vector2> outline = slice;
        // Scales about the origin, which lies close to the long cut side. At 1.08 the filling
        // comes out at the two crusts but hardly at the cut.
        for (Vector2& point : outline) point *= grow;
        mesh.Extrude(outline, thickness, color).Turn(90).At(0, height, 0);
    };
    layer(0.035f, 0.07f, kSand, 1);
    // The crumb is inset by a tenth and 0.004 thicker than the bread, so it shows 0.002 above and
    // below, with the crust as a border.
    layer(0.035f, 0.074f, kCream, 0.9f);
    // Heights are layer centres. The fillings run from 0.0725 to 0.14, where the upper slice
    // begins; changing one thickness means moving all that is above it.
    layer(0.085f, 0.025f, kGreen, 1.08f);
    layer(0.11f, 0.025f, kPink, 1.02f);
    layer(0.13f, 0.02f, kYellow, 1.04f);
    layer(0.175f, 0.07f, kSand, 1);
    layer(0.175f, 0.074f, kCream, 0.9f);
}

void TrayPlate(MeshBuilder& mesh) { Tray(mesh, kLightGrey); }

void GoldTrayPlate(MeshBuilder& mesh) {
    Tray(mesh, kGold);
    // A flat ring 0.001 above the plate's floor, moved by the same 0.05 in X as Tray moves its
    // plate. The two offsets must change together.
    mesh.Lathe({{0.125f, 0.068f}, {0.105f, 0.068f}}, kGold, 10).At(0.05f, 0, 0);
    mesh.Cylinder(0.035f, 0.014f, kYellow, 6).At(0.33f, 0.058f, 0.22f).Repeat(2, {-0.66f, 0, 0});
}

void GoldFood(MeshBuilder& mesh) {
    // The bowl has the same profile as the one in Soup.
    mesh.Lathe({{0, 0}, {0.08f, 0}, {0.16f, 0.06f}, {0.19f, 0.13f}}, kGold, 9).Gradient(kOrange);
    mesh.Lathe({{0.19f, 0.13f}, {0.2f, 0.16f}, {0.175f, 0.165f}}, kYellow, 9);
    mesh.Dome(0.17f, kYellow, 9).Scale(1, 0.55f, 1).At(0, 0.13f, 0).Gradient(kGold);
    // Glints on the heap.
    for (const Vector3& glint : {Vector3{0.06f, 0.2f, 0.05f}, Vector3{-0.07f, 0.19f, -0.03f}}) {
        mesh.Sphere(0.025f, kWhite, 5).At(glint);
    }
}

void DirtyPlate(MeshBuilder& mesh) {
    RoundPlate(mesh, 0.2f, kPorcelain.Shaded(0.95f), kLightGrey);
    // The smear and the brown scrap lie at 0.019 and 0.02, over the plate's floor at 0.017 and in
    // that order where they overlap.
    mesh.Plate({{-0.1f, -0.02f}, {0.02f, -0.09f}, {0.12f, -0.04f}, {0.08f, 0.06f}, {-0.04f, 0.08f}},
               kOrange.Shaded(0.75f))
        .Turn(-90)
        .At(0, 0.019f, 0);
    mesh.Plate({{-0.12f, 0.04f}, {-0.05f, 0.02f}, {-0.07f, 0.12f}}, kBrown).Turn(-90).At(0, 0.02f, 0);
    for (const Vector2& crumb : {Vector2{0.09f, 0.08f}, Vector2{-0.03f, -0.11f}}) {
        mesh.Box({0.035f, 0.025f, 0.03f}, kSand.Shaded(0.8f)).Turn(0, crumb.x * 300).At(crumb.x, 0.03f, crumb.y);
    }
    mesh.Rod({-0.16f, 0.05f, -0.1f}, {0.02f, 0.03f, 0.12f}, 0.012f, kSteel, 3);
}

// The infirmary. The bottles and the roll lie on their sides, so that they stack.

void Pills(MeshBuilder& mesh) {
    mesh.Cylinder(0.11f, 0.3f, kOrange, 8).Turn(0, 0, 90).Gradient(kOrange.Shaded(0.7f));
    // The label is a wider sleeve, 0.004 proud of the bottle, and the red cross is sunk partly
    // into it.
    mesh.Cylinder(0.114f, 0.15f, kWhite, 8).Turn(0, 0, 90).At(-0.02f, 0, 0);
    mesh.Box({0.07f, 0.024f, 0.02f}, kRed).At(-0.02f, 0.11f, 0);
    mesh.Box({0.024f, 0.02f, 0.07f}, kRed).At(-0.02f, 0.112f, 0);
    mesh.Cylinder(0.12f, 0.09f, kWhite, 8).Turn(0, 0, 90).At(0.19f, 0, 0);
}

void Bandage(MeshBuilder& mesh) {
    // An elastic bandage, with the blue line along its middle and the clip that holds its end.
    mesh.Cylinder(0.13f, 0.22f, kCream, 8).Turn(0, 0, 90).Gradient(kCream.Shaded(0.8f));
    mesh.Cylinder(0.133f, 0.03f, kBlue, 8).Turn(0, 0, 90);
    // The roll is 0.22 long, so each end is at 0.11 and the discs sit 0.001 outside.
    mesh.Disc(0.055f, kWoodDark, 6).Turn(0, 90).At(0.111f, 0, 0).MirrorX();
    // The loose end lies out along +Z near the roll's underside, with its blue line and the clip
    // on top.
    mesh.Box({0.22f, 0.012f, 0.16f}, kCream).At(0, -0.122f, 0.16f);
    mesh.Box({0.03f, 0.016f, 0.16f}, kBlue).At(0, -0.12f, 0.16f);
    mesh.Box({0.12f, 0.02f, 0.05f}, kSteel).At(0, -0.115f, 0.23f);
    mesh.Group([&] {
            mesh.Box({0.09f, 0.02f, 0.028f}, kRed);
            mesh.Box({0.028f, 0.02f, 0.09f}, kRed);
        })
        .At(0.06f, 0.13f, 0);
}

void Water(MeshBuilder& mesh) {
    // Centred on 0 along its length and closed at both ends. The turn lays it along X with the
    // neck towards -X, where the cap goes.
    const std::vector<Vector2> bottle{{0, -0.2f},      {0.085f, -0.2f}, {0.095f, -0.17f}, {0.095f, 0.1f},
                                      {0.045f, 0.17f}, {0.04f, 0.2f},   {0, 0.2f}};
    mesh.Lathe(bottle, kWater, 8).Gradient(kGlass).Turn(0, 0, 90);
    mesh.Cylinder(0.1f, 0.12f, kBlue, 8).Turn(0, 0, 90).At(0.02f, 0, 0);
    mesh.Rectangle(0.1f, 0.05f, kWhite).Turn(-90).At(0.02f, 0.101f, 0);
    mesh.Cylinder(0.05f, 0.05f, kBlue.Shaded(0.8f), 6).Turn(0, 0, 90).At(-0.22f, 0, 0);
}

void Potion(MeshBuilder& mesh) {
    mesh.Sphere(0.16f, kPink, 8).At(0, 0.16f, 0).Gradient(kPurple);
    // A shine on the glass, where the camera catches it.
    mesh.Disc(0.035f, kWhite, 6).Turn(-35, 20).At(0.06f, 0.25f, 0.1f);
    // The neck runs from 0.28 to 0.4, so it starts inside the sphere, whose top is at 0.32, and
    // the cork overlaps it in turn.
    mesh.Cylinder(0.055f, 0.12f, kGlass, 6).At(0, 0.34f, 0);
    mesh.Torus(0.06f, 0.025f, kGold, 6, 3).At(0, 0.31f, 0);
    mesh.Cylinder(0.05f, 0.07f, kWood, 6).At(0, 0.42f, 0);
}

// The quest mine.

void Ore(MeshBuilder& mesh) {
    mesh.Sphere(0.17f, kStone, 7).Scale(1.25f, 0.75f, 1).Roughen(0.035f, 7).Gradient(kStone.Shaded(0.7f));
    for (const Vector3& nugget : {Vector3{0.08f, 0.1f, 0.06f}, Vector3{-0.11f, 0.07f, -0.02f},
                                  Vector3{0.02f, 0.04f, 0.16f}, Vector3{0.15f, 0.02f, -0.1f}}) {
        // The second argument is taken from the position, so it differs for each nugget yet stays
        // the same on every build. Roughening comes before the move, while the nugget is still at
        // the origin.
        mesh.Sphere(0.055f, kGold, 5).Roughen(0.012f, static_cast<int>(nugget.x * 100)).At(nugget);
    }
}

void Dumbbell(MeshBuilder& mesh) {
    mesh.Rod({-0.17f, 0, 0}, {0.17f, 0, 0}, 0.025f, kSteel);
    mesh.Cylinder(0.08f, 0.09f, kInk, 8, 0.015f).Turn(0, 0, 90).At(0.12f, 0, 0).MirrorX();
    // The red collars end at X = 0.075, where the weights begin.
    mesh.Cylinder(0.065f, 0.03f, kRed, 8).Turn(0, 0, 90).At(0.06f, 0, 0).MirrorX();
}

void Gloves(MeshBuilder& mesh) {
    // A pair laced together, lying on their sides.
    for (const float side : {-1.0f, 1.0f}) {
        // Each glove is 0.115 wide from its centre at 0.1, so the two press together at the
        // middle. The height of 0.08 equals the squashed radius, which rests them on 0.
        mesh.Sphere(0.1f, kRed, 7).Scale(1.15f, 0.8f, 1).At(side * 0.1f, 0.08f, 0);
        mesh.Sphere(0.05f, kRed.Shaded(0.85f), 6).At(side * 0.1f, 0.1f, 0.09f);
        mesh.Cylinder(0.07f, 0.07f, kWhite, 8).Turn(90).At(side * 0.1f, 0.08f, -0.1f);
    }
}

}  // namespace content::models
