/*
 * Models the canteen's furniture and small props in code: a mesh function fills a MeshBuilder with
 * coloured primitives, places them with chained calls and returns the built mesh. Y is up and
 * fronts look along +Z. Heights are worked out from shared constants such as kTableHeight and
 * kSoupSurface, so that things placed at those points rest on the model. DeskSeat and SpongePath
 * return positions instead, and must agree with MessDesk and TableDirt. Flat details are lifted a
 * few thousandths off the face behind them, because surfaces in the same plane would flicker.
 */
#include "content/art/props/canteen_props.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

constexpr float kTableDepth = 0.8f;
// The distance from the middle of the table to the middle of a bench. MessDesk places the benches
// by it and DeskSeat the sitters, so both move together.
constexpr float kBenchOffset = 0.62f;
constexpr float kStationTop = 0.96f;

// Three or more seats give the long desk, two or fewer the short one. MessDesk and DeskSeat split
// at the same number.
float DeskLength(int seats) { return seats > 2 ? 1.9f : 1.0f; }

/// Four legs under a top of this size, whose upper face is at `height`.
void Table(MeshBuilder& m, Vector3 size, float height, Color top, Color legs) {
    // The slab is 0.06 thick and centred 0.03 below `height`, which puts its upper face there. The
    // y of `size` is not used, so callers pass 0.
    m.Box({size.x, 0.06f, size.z}, top, 0.02f).At(0, height - 0.03f, 0);
    // One leg is placed and mirrored twice, which makes four. It ends 0.06 below `height`, at the
    // underside of the slab.
    m.Rod({size.x / 2 - 0.08f, 0, size.z / 2 - 0.08f}, {size.x / 2 - 0.08f, height - 0.06f, size.z / 2 - 0.08f}, 0.035f,
          legs, 4)
        .MirrorX()
        .MirrorZ();
    m.Box({size.x - 0.16f, 0.03f, size.z - 0.16f}, legs.Shaded(1.2f)).At(0, 0.2f, 0);
}

/// A plate standing on its edge, facing along X.
void UprightPlate(MeshBuilder& m, Vector3 at) { m.Cylinder(0.15f, 0.025f, kPorcelain, 7).Turn(0, 0, 90).At(at); }

// One cylinder stands for the whole pile, 0.03 for each plate: six plates are 0.18 high. The grey
// disc, 0.002 above, draws the hollow of the top plate.
void PlatePile(MeshBuilder& m, Vector3 at, int count) {
    m.Cylinder(0.16f, 0.03f * static_cast<float>(count), kPorcelain, 10).Grounded().At(at);
    m.Disc(0.13f, kLightGrey, 10).Turn(-90).At(at + Vector3(0, 0.03f * static_cast<float>(count) + 0.002f, 0));
}

/// Block letters made of bars, each `size` tall, with their lower left corner on the origin.
void Letters(MeshBuilder& m, std::string_view word, float size, Color color) {
    // All measures follow from `size`. At 0.2 a bar is 0.04 thick, a letter 0.15 wide, and the
    // next one starts 0.19 further on, which leaves a gap of one bar.
    const float bar = size * 0.2f, width = size * 0.75f;
    // Draws a bar between two points given in units of `size`, shifted right by `x`, which is
    // already in final units.
    const auto stroke = [&](Vector2 from, Vector2 to, float x) {
        const Vector2 a = from * size + Vector2(x, 0), b = to * size + Vector2(x, 0);
        const Vector2 along = b - a;
        const float length = engine::Length(along);
        const float degrees = std::atan2(along.y, along.x) * engine::kRadiansToDegrees;
        // The box is longer than the stroke by one bar, half at each end, so strokes that meet at
        // a corner overlap and leave no notch.
        m.Box({length + bar, bar, 0.02f}, color).Turn(0, 0, degrees).At((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    };
    // Strokes are placed by their centre lines, so half a bar is added to bring the left edge of
    // the first letter to 0.
    float x = bar / 2;
    for (const char letter : word) {
        // The span between the centre lines of the outer strokes, in units of `size`: 0.75 - 0.2 =
        // 0.55.
        const float w = width / size - 0.2f;
        switch (letter) {
            case 'M':
                stroke({0, 0}, {0, 0.9f}, x);
                stroke({w, 0}, {w, 0.9f}, x);
                stroke({0, 0.9f}, {w / 2, 0.4f}, x);
                stroke({w / 2, 0.4f}, {w, 0.9f}, x);
                break;
            case 'E':
                stroke({0, 0}, {0, 0.9f}, x);
                stroke({0, 0}, {w, 0}, x);
                stroke({0, 0.45f}, {w * 0.7f, 0.45f}, x);
                stroke({0, 0.9f}, {w, 0.9f}, x);
                break;
            case 'N':
                stroke({0, 0}, {0, 0.9f}, x);
                stroke({w, 0}, {w, 0.9f}, x);
                stroke({0, 0.9f}, {w, 0}, x);
                break;
            case 'U':
                stroke({0, 0}, {0, 0.9f}, x);
                stroke({w, 0}, {w, 0.9f}, x);
                stroke({0, 0}, {w, 0}, x);
                break;
            // Only M, E, N and U have shapes. Another character draws nothing but still takes up
            // its width, so a new word may need new cases here.
            default: break;
        }
        x += width + bar;
    }
}

}  // namespace

engine::MeshPtr ServingCounter(float length) {
    const float h = kCounterHeight, front = kCounterDepth / 2;
    MeshBuilder m;
    // The body stops 0.06 below the counter height, where the steel top begins, and the top's
    // upper face is exactly at kCounterHeight.
    m.Box({length - 0.04f, h - 0.06f, kCounterDepth - 0.1f}, kWallTrim).Grounded().Gradient(kWallTrim.Shaded(0.7f));
    m.Box({length - 0.02f, 0.1f, kCounterDepth - 0.14f}, kIron).Grounded();
    m.Box({length, 0.06f, kCounterDepth}, kSteel, 0.02f).At(0, h - 0.03f, 0);
    // The tray rail: a shelf on brackets, with runners that trays slide along.
    m.Box({length, 0.03f, 0.3f}, kSteel.Shaded(0.9f)).At(0, h - 0.1f, front + 0.15f);
    // The runners have a radius of 0.018 and their centres lie 0.015 above the shelf, so they rest
    // on it slightly sunk in. Repeat counts the first one: 2 means runners at 0.08 and 0.22 from
    // the front.
    m.Rod({-length / 2, h - 0.07f, front + 0.08f}, {length / 2, h - 0.07f, front + 0.08f}, 0.018f, kLightGrey, 4)
        .Repeat(2, {0, 0, 0.14f});
    m.Box({0.04f, 0.2f, 0.3f}, kIron).At(length / 2 - 0.12f, h - 0.2f, front + 0.15f).MirrorX();
    // The sneeze guard over the back half.
    m.Rod({length / 2 - 0.06f, h, -0.24f}, {length / 2 - 0.06f, h + 0.5f, -0.24f}, 0.025f, kSteel).MirrorX();
    m.Box({length - 0.1f, 0.02f, 0.44f}, kGlass).Turn(-22).At(0, h + 0.44f, -0.06f);
    m.Rod({-length / 2 + 0.06f, h + 0.5f, -0.24f}, {length / 2 - 0.06f, h + 0.5f, -0.24f}, 0.025f, kSteel);
    return m.Build("ServingCounter");
}

engine::MeshPtr FoodCounter(Color tag) {
    const float h = kCounterHeight;
    const Vector3 well = kFoodWell;
    MeshBuilder m;
    // Copies the plain counter into this builder, so a change to ServingCounter shows here too, at
    // the fixed length kFoodCounterLength.
    m.Add(*ServingCounter(kFoodCounterLength));
    // This dark rectangle is 0.08 larger each way than the steel one below, which leaves a rim of
    // 0.04 all round the well.
    m.Rectangle(1.06f, 0.6f, kIron.Shaded(1.2f)).Turn(-90).At(well.x, h + 0.004f, well.z);
    m.Rectangle(0.98f, 0.52f, kSteel.Shaded(0.82f)).Turn(-90).At(well.x, well.y - 0.002f, well.z);
    // A label in the food's colour on the guard, and a warm lamp under it.
    m.Box({0.5f, 0.2f, 0.03f}, tag, 0.01f).Turn(-22).At(0, h + 0.62f, 0.16f);
    m.Disc(0.06f, kWhite, 8).Turn(-22).At(-0.14f, h + 0.62f, 0.18f);
    m.Box({0.8f, 0.04f, 0.08f}, kLamp).At(0, h + 0.47f, -0.22f);
    return m.Build("FoodCounter");
}

engine::MeshPtr TrayStack() {
    MeshBuilder m;
    m.Box({0.9f, 0.04f, 0.64f}, kSteel).At(0, 0.16f, 0);
    m.Box({0.9f, 0.04f, 0.64f}, kSteel).At(0, 0.62f, 0);
    m.Rod({0.42f, 0.1f, 0.28f}, {0.42f, 0.66f, 0.28f}, 0.025f, kSteel, 5).MirrorX().MirrorZ();
    m.Cylinder(0.05f, 0.05f, kInk, 6).Turn(0, 0, 90).At(0.38f, 0.05f, 0.26f).MirrorX().MirrorZ();
    for (int i = 0; i < 7; ++i) {
        const Color color = i % 2 == 0 ? kTeal : kTeal.Shaded(0.85f);
        // Trays are 0.04 thick and 0.045 apart, so a thin gap shows between them. The shift of 0,
        // 0.01 or 0.02 and the two shades keep the stack from reading as one block. The last of
        // the seven is centred at 0.935, and the lighter tray on top follows at 0.98.
        m.Box({0.8f, 0.04f, 0.56f}, color).At(0.01f * static_cast<float>(i % 3), 0.665f + 0.045f * i, 0);
    }
    m.Box({0.7f, 0.03f, 0.5f}, kTeal.Shaded(1.15f)).At(0.02f, 0.98f, 0);
    // Cutlery in a pot on the lower shelf.
    m.Cylinder(0.1f, 0.22f, kBlue, 8).Grounded().At(0.2f, 0.18f, 0.1f);
    m.Rod({0.18f, 0.3f, 0.1f}, {0.16f, 0.5f, 0.12f}, 0.012f, kSteel, 3).Repeat(3, {0.025f, 0, -0.02f});
    return m.Build("TrayStack");
}

engine::MeshPtr SoupStation() {
    const float top = kStationTop;
    // The point on the stove right below the soup: the x and z of kSoupSurface with the height
    // replaced by the stove top.
    const Vector3 pot = kSoupSurface - Vector3(0, kSoupSurface.y - top, 0);
    MeshBuilder m;
    // The stove.
    m.Box({1.36f, top - 0.1f, 0.84f}, kSteel, 0.03f).Grounded().At(0, 0.06f, 0).Gradient(kSteel.Shaded(0.8f));
    m.Box({1.42f, 0.06f, 0.9f}, kIron).At(0, top - 0.03f, 0);
    m.Cylinder(0.05f, 0.06f, kInk, 6).Grounded().At(0.6f, 0, 0.34f).MirrorX().MirrorZ();
    m.Box({0.8f, 0.48f, 0.04f}, kSteel.Shaded(1.1f)).At(-0.2f, 0.4f, 0.43f);
    m.Rectangle(0.56f, 0.2f, kInk).At(-0.2f, 0.42f, 0.452f);
    m.Rod({-0.5f, 0.68f, 0.47f}, {0.1f, 0.68f, 0.47f}, 0.022f, kIron, 5);
    m.Cylinder(0.045f, 0.05f, kRed, 6).Turn(90).At(0.38f, 0.78f, 0.44f).Repeat(2, {0.18f, 0, 0});
    m.Cone(0.22f, 0.05f, kOrange, 8, 0.16f).At(pot.x, top, pot.z);
    // The pot, and the ladle in it.
    const float potHeight = kSoupSurface.y - top + 0.05f;
    // The pot is sized from the soup, not the other way round. It stands 0.02 above the stove and
    // its wall is 0.05 higher than the soup is above the stove, so the wall ends 0.07 above
    // kSoupSurface wherever that is set.
    m.Lathe({{0.3f, 0}, {0.36f, 0.03f}, {0.36f, potHeight}, {0.39f, potHeight + 0.02f}, {0.34f, potHeight + 0.02f}},
            kSteel, 12)
        .Gradient(kSteel.Shaded(0.75f))
        .At(pot.x, top + 0.02f, pot.z);
    // The radius lies between the lip's 0.34 and the wall's 0.36, so no gap shows round the edge
    // of the soup when seen from above.
    m.Disc(0.345f, kOrange, 12).Turn(-90).At(kSoupSurface);
    m.Box({0.1f, 0.04f, 0.14f}, kIron).At(pot.x + 0.4f, top + potHeight - 0.06f, pot.z).MirrorX();
    m.Box({0.06f, 0.03f, 0.06f}, kGreen).Turn(0, 30).At(kSoupSurface + Vector3(0.1f, 0.01f, 0.12f));
    m.Box({0.06f, 0.03f, 0.06f}, kYellow).Turn(0, 70).At(kSoupSurface + Vector3(-0.14f, 0.01f, -0.05f));
    // The ladle starts 0.05 under the soup. The next rod begins where this one ends and bends down
    // to form the hook.
    m.Rod(kSoupSurface + Vector3(0.08f, -0.05f, 0.02f), kSoupSurface + Vector3(0.28f, 0.42f, 0.1f), 0.02f, kSteel, 5);
    m.Rod(kSoupSurface + Vector3(0.28f, 0.42f, 0.1f), kSoupSurface + Vector3(0.33f, 0.38f, 0.12f), 0.02f, kSteel, 5);
    // Clean bowls waiting on the shelf.
    m.Lathe({{0.07f, 0}, {0.15f, 0.07f}, {0.16f, 0.22f}, {0.13f, 0.22f}}, kWhite, 8).At(0.45f, top, -0.3f);
    return m.Build("SoupStation");
}

engine::MeshPtr SausageStation() {
    const float top = kStationTop;
    const Vector3 grill = kGrillSurface;
    MeshBuilder m;
    m.Box({1.36f, top - 0.2f, 0.8f}, kRed, 0.03f).Grounded().At(0, 0.12f, 0).Gradient(kRed.Shaded(0.7f));
    m.Rectangle(1.0f, 0.36f, kRed.Shaded(1.15f)).At(0, 0.5f, 0.402f);
    m.Rod({-0.3f, 0.5f, 0.43f}, {0.3f, 0.5f, 0.43f}, 0.022f, kSteel, 5);
    m.Cylinder(0.07f, 0.05f, kInk, 8).Turn(0, 0, 90).At(0.58f, 0.07f, 0.32f).MirrorX().MirrorZ();
    m.Box({1.42f, 0.05f, 0.86f}, kSteel).At(0, top - 0.09f, 0);
    // The griddle: a hot plate with bars, and sausages on it.
    m.Box({0.86f, 0.07f, 0.74f}, kInk).At(grill.x, top - 0.04f, grill.z);
    m.Box({0.9f, 0.03f, 0.05f}, kOrange).At(grill.x, top - 0.085f, grill.z + 0.38f);
    // Six bars from 0.3 behind the middle of the grill to 0.3 in front of it, 0.12 apart. They
    // stand just proud of the plate, whose face is 0.005 below `top`.
    m.Box({0.8f, 0.015f, 0.025f}, kDarkGrey).At(grill.x, top + 0.002f, grill.z - 0.3f).Repeat(6, {0, 0, 0.12f});
    // Five sausages lie from -0.26 to 0.26 in z, shifted left and right in turn, with a lighter
    // one in the middle. Their radius equals their height above `top`, so they touch it without
    // sinking in.
    for (int i = 0; i < 5; ++i) {
        const float z = -0.26f + 0.13f * static_cast<float>(i);
        const float x = grill.x + (i % 2 == 0 ? -0.12f : 0.1f);
        const Color color = i == 2 ? kBrick.Shaded(1.15f) : kBrick;
        m.Rod({x - 0.17f, top + 0.04f, z}, {x + 0.17f, top + 0.04f, z}, 0.04f, color, 6);
    }
    // The side board for buns, with a few waiting at the back.
    m.Box({0.42f, 0.04f, 0.74f}, kWood).At(0.45f, top - 0.04f, 0);
    m.Sphere(0.09f, kSand, 5).Scale(1.8f, 0.7f, 1).At(0.46f, top + 0.04f, -0.26f).Repeat(2, {0, 0.07f, 0.03f});
    // Tongs and a bottle of mustard.
    m.Rod({0.28f, top + 0.02f, 0.3f}, {0.05f, top + 0.08f, 0.2f}, 0.015f, kSteel, 4).Repeat(2, {0.02f, 0.02f, 0.03f});
    m.Cylinder(0.05f, 0.2f, kYellow, 8).Grounded().At(0.6f, top - 0.02f, 0.3f);
    // The nozzle starts where the bottle ends: 0.2 above the board, whose face is 0.02 below
    // `top`.
    m.Cone(0.05f, 0.07f, kYellow.Shaded(0.8f), 8, 0.01f).At(0.6f, top + 0.18f, 0.3f);
    return m.Build("SausageStation");
}

engine::MeshPtr AppleStation() {
    const float top = kStationTop;
    MeshBuilder m;
    // A wooden stand with a second crate below.
    m.Box({0.08f, top - 0.05f, 0.08f}, kWoodDark).Grounded().At(0.62f, 0, 0.34f).MirrorX().MirrorZ();
    m.Box({1.3f, 0.3f, 0.7f}, kWood).Grounded().At(0, 0.1f, 0);
    m.Box({1.24f, 0.04f, 0.64f}, kRed.Shaded(0.8f)).At(0, 0.41f, 0);
    m.Box({1.4f, 0.05f, 0.84f}, kWoodDark).At(0, top - 0.3f, 0);
    // The crate, tipped towards the front and heaped with apples.
    m.Group([&] {
         // Inside the group, positions are in the crate's own space, upright and with its floor at
         // 0. The whole group is then tipped and moved at once, so the apples stay in place
         // against the walls.
         m.Box({0.86f, 0.04f, 0.7f}, kWood).At(0, 0.02f, 0);
         m.Box({0.86f, 0.3f, 0.05f}, kWood, 0.01f).Grounded().At(0, 0, 0.33f).MirrorZ();
         m.Box({0.05f, 0.3f, 0.7f}, kWood, 0.01f).Grounded().At(0.43f, 0, 0).MirrorX();
         m.Box({0.88f, 0.04f, 0.06f}, kWoodDark).At(0, 0.15f, 0.36f).MirrorZ();
         m.Dome(0.4f, kRed.Shaded(0.85f), 8).Scale(1.05f, 0.45f, 0.82f).At(0, 0.18f, 0).Roughen(0.03f, 4);
         for (const Vector3& apple :
              {Vector3{-0.22f, 0.3f, 0.1f}, Vector3{0.05f, 0.34f, 0.02f}, Vector3{0.25f, 0.28f, 0.14f},
               Vector3{-0.05f, 0.29f, 0.2f}, Vector3{0.22f, 0.3f, -0.14f}, Vector3{-0.2f, 0.3f, -0.12f}}) {
             m.Sphere(0.1f, kRed, 5).Scale(1, 0.9f, 1).At(apple);
             // The stem starts inside the apple, which reaches 0.09 above its centre, so no gap
             // shows between them.
             m.Rod(apple + Vector3(0, 0.07f, 0), apple + Vector3(0.015f, 0.12f, 0), 0.012f, kWoodDark, 3);
         }
         m.Box({0.08f, 0.015f, 0.04f}, kLeaf).Turn(0, 30, 20).At(0.08f, 0.47f, 0.02f);
     })
        .Turn(14)
        .At(-0.2f, top - 0.27f, -0.02f);
    // A board at the side where apples are put out.
    m.Box({0.4f, 0.04f, 0.6f}, kWood).At(0.45f, top - 0.02f, 0);
    return m.Build("AppleStation");
}

engine::MeshPtr SandwichStation() {
    const float top = kStationTop;
    MeshBuilder m;
    // The table top is 0.02 below kStationTop, which is why the things standing on it are grounded
    // at `top - 0.02f`.
    Table(m, {1.4f, 0, 0.86f}, top - 0.02f, kCream, kSteel);
    m.Box({1.3f, 0.08f, 0.05f}, kWallTrim).At(0, top - 0.09f, 0.42f);
    // The chopping board.
    m.Box({0.44f, 0.035f, 0.36f}, kWood, 0.01f).Grounded().At(kSandwichBoard.x, top - 0.02f, kSandwichBoard.z);
    // The loaf with two slices cut, the fillings in bowls, a knife and a jar.
    m.RoundBox({0.42f, 0.2f, 0.2f}, kClay, 0.07f).Grounded().At(kBreadSpot.x - 0.12f, top - 0.02f, -0.22f);
    m.Box({0.06f, 0.17f, 0.17f}, kCream).Grounded().At(kBreadSpot.x + 0.12f, top - 0.02f, -0.22f);
    // The bowls hold the same three colours, in the same order, as the layers of SandwichFilling.
    // Change them together.
    for (const auto& [x, color] : {std::pair{-0.5f, kGreen}, std::pair{-0.28f, kPink}, std::pair{-0.06f, kYellow}}) {
        m.Lathe({{0.06f, 0}, {0.1f, 0.05f}, {0.1f, 0.08f}}, kWhite, 8).At(x, top - 0.02f, 0.24f);
        m.Dome(0.085f, color, 6).Scale(1, 0.4f, 1).At(x, top + 0.05f, 0.24f);
    }
    m.Box({0.24f, 0.006f, 0.04f}, kSteel).At(kSandwichBoard.x + 0.05f, top + 0.02f, kSandwichBoard.z + 0.22f);
    m.Box({0.1f, 0.03f, 0.035f}, kInk).At(kSandwichBoard.x - 0.12f, top + 0.02f, kSandwichBoard.z + 0.22f);
    m.Cylinder(0.06f, 0.16f, kRed, 8).Grounded().At(0.58f, top - 0.02f, -0.28f);
    m.Cylinder(0.065f, 0.04f, kWhite, 8).Grounded().At(0.58f, top + 0.14f, -0.28f);
    return m.Build("SandwichStation");
}

engine::MeshPtr SandwichBread() {
    MeshBuilder m;
    // A right triangle: half a slice cut corner to corner. Its outline must keep the origin
    // inside, because the crumb is shrunk towards that point.
    const std::vector<Vector2> slice{{-0.2f, -0.17f}, {0.2f, -0.17f}, {-0.2f, 0.2f}};
    m.Extrude(slice, kBreadThickness, kSand).Turn(90).Grounded();
    std::vector<Vector2> crumb = slice;
    for (Vector2& point : crumb) point *= 0.9f;
    // The crumb is 0.004 thicker than the crust and lowered by 0.002, so it shows on both faces.
    // Shrinking it to 0.9 leaves a crust of about 0.02 along the two straight sides, but only
    // about 0.001 along the long one, because that passes close to the origin. The cut edge thus
    // looks crustless.
    m.Extrude(crumb, kBreadThickness + 0.004f, kCream).Turn(90).Grounded().At(0, -0.002f, 0);
    return m.Build("SandwichBread");
}

engine::MeshPtr SandwichFilling() {
    MeshBuilder m;
    // About 0.01 larger than the bread on its straight sides, so the filling peeps out.
    const std::vector<Vector2> slice{{-0.21f, -0.18f}, {0.21f, -0.18f}, {-0.21f, 0.21f}};
    float height = 0;
    for (const Color color : {kGreen, kPink, kYellow}) {
        m.Extrude(slice, kFillingThickness / 3, color).Turn(90).Grounded().At(0, height, 0);
        // Three layers of a third each add up to kFillingThickness. A fourth colour would need the
        // division changed, or the filling would become too thick.
        height += kFillingThickness / 3;
    }
    return m.Build("SandwichFilling");
}

// The seat count only chooses between two sizes, so three seats give the same mesh as four. The
// posts stand 0.2 in from each end: at 0.75 for the long desk and 0.3 for the short one.
engine::MeshPtr MessDesk(int seats) {
    const float length = DeskLength(seats), top = kTableHeight;
    MeshBuilder m;
    m.Box({length, 0.06f, kTableDepth}, kCream, 0.02f).At(0, top - 0.03f, 0);
    m.Box({length + 0.04f, 0.05f, kTableDepth + 0.04f}, kWallTrim).At(0, top - 0.07f, 0);
    // A steel frame: a post under each end of the table, on a foot that carries both benches.
    const float post = length / 2 - 0.2f;
    m.Box({0.1f, top - 0.1f, 0.1f}, kIron).Grounded().At(post, 0, 0).MirrorX();
    // The foot reaches 0.72 to each side, past the bench posts at 0.62, so one piece carries the
    // table and both benches.
    m.Box({0.1f, 0.08f, 2 * kBenchOffset + 0.2f}, kIron).Grounded().At(post, 0, 0).MirrorX();
    m.Box({length - 0.3f, 0.08f, 0.08f}, kIron).At(0, top - 0.14f, 0);
    for (const float side : {-1.0f, 1.0f}) {
        m.Box({length, 0.07f, 0.34f}, kTeal, 0.02f).At(0, kBenchHeight - 0.035f, side * kBenchOffset);
        m.Box({0.08f, kBenchHeight - 0.07f, 0.08f}, kIron).Grounded().At(post, 0, side * kBenchOffset).MirrorX();
    }
    return m.Build(seats > 2 ? "MessDesk4" : "MessDesk2");
}

SeatPlace DeskSeat(int seats, int index) {
    const int perSide = seats > 2 ? 2 : 1;
    const float x = perSide == 1 ? 0 : (index % 2 == 0 ? -0.48f : 0.48f);
    const float side = index < perSide ? 1.0f : -1.0f;
    // Sitters on the +Z bench turn by 180 degrees to look back at the table. The spot on the table
    // is 0.2 from its middle line, on the sitter's own side.
    return {{x, 0, side * kBenchOffset}, side > 0 ? 180.0f : 0.0f, {x, kTableHeight, side * 0.2f}};
}

engine::MeshPtr TableDirt() {
    MeshBuilder m;
    // Lays a flat outline on the table. Each smear gets a lift of its own, from 0.004 to 0.006, so
    // they can overlap without flickering.
    const auto smear = [&](std::vector<Vector2> outline, Color color, float lift) {
        m.Plate(std::move(outline), color).Turn(-90).At(0, lift, 0);
    };
    smear({{-0.3f, -0.02f}, {-0.18f, -0.12f}, {-0.04f, -0.08f}, {-0.02f, 0.04f}, {-0.16f, 0.1f}}, kOrange.Shaded(0.8f),
          0.004f);
    smear({{0.1f, 0.05f}, {0.26f, 0.02f}, {0.3f, 0.12f}, {0.16f, 0.16f}}, kBrown, 0.005f);
    smear({{0.02f, -0.16f}, {0.14f, -0.14f}, {0.1f, -0.06f}}, kRed.Shaded(0.7f), 0.006f);
    m.Disc(0.09f, kGlass.Shaded(0.9f), 8).Scale(1.3f, 1, 1).Turn(-90).At(0.22f, 0.004f, -0.1f);
    for (const Vector3& crumb : {Vector3{-0.1f, 0, 0.12f}, Vector3{0.05f, 0, 0.1f}, Vector3{0.2f, 0, 0.15f},
                                 Vector3{-0.25f, 0, -0.14f}, Vector3{0.32f, 0, -0.02f}}) {
        // The angle is taken from the crumb's x, which scatters them without random numbers: -0.1
        // gives -50 degrees and 0.2 gives 100. The mesh is the same every time it is built.
        m.Box({0.04f, 0.025f, 0.035f}, kSand.Shaded(0.75f)).Turn(0, crumb.x * 500).At(crumb + Vector3(0, 0.012f, 0));
    }
    // An apple core lying on its side.
    m.Group([&] {
         // The core is modelled standing up and then laid down as a group, which is simpler than
         // placing each part on its side.
         m.Cylinder(0.025f, 0.08f, kCream, 6).Grounded();
         m.Cone(0.05f, 0.04f, kRed, 6, 0.025f).Turn(180).At(0, 0.04f, 0);
         m.Cone(0.05f, 0.04f, kRed, 6, 0.025f).At(0, 0.04f, 0);
         m.Rod({0, 0.08f, 0}, {0.01f, 0.11f, 0}, 0.008f, kWoodDark, 3);
     })
        .Turn(0, 0, 90)
        .At(-0.08f, 0.045f, -0.02f);
    return m.Build("TableDirt");
}

std::vector<Vector3> SpongePath() {
    // Points to visit in order, in the same space as TableDirt. They sweep from side to side in
    // three rows, about -0.11, 0.03 and 0.145 in z, and end in the middle. If the dirt spreads
    // further, widen these as well.
    return {{-0.26f, 0, -0.1f}, {0.24f, 0, -0.12f}, {-0.24f, 0, 0.02f}, {0.26f, 0, 0.04f},
            {-0.2f, 0, 0.14f},  {0.2f, 0, 0.15f},   {0, 0, 0}};
}

engine::MeshPtr Sponge() {
    MeshBuilder m;
    m.Box({0.22f, 0.07f, 0.14f}, kYellow, 0.025f).Grounded();
    // The scouring layer starts at 0.07, right on top of the yellow part, and brings the sponge to
    // 0.095 in height.
    m.Box({0.22f, 0.025f, 0.14f}, kGreen, 0.008f).Grounded().At(0, 0.07f, 0);
    return m.Build("Sponge");
}

engine::MeshPtr ExclamationMark() {
    MeshBuilder m;
    // The bar widens from 0.1 at the bottom to 0.16 at the top. It starts at 0.18 and the dot ends
    // at 0.12, which leaves a gap of 0.06. The origin is under the dot.
    m.Extrude({{-0.05f, 0.18f}, {0.05f, 0.18f}, {0.08f, 0.6f}, {-0.08f, 0.6f}}, 0.12f, kRed)
        .Gradient(kRed.Shaded(0.8f));
    m.Box({0.12f, 0.12f, 0.12f}, kRed, 0.03f).Grounded();
    return m.Build("ExclamationMark");
}

engine::MeshPtr PlateCleaner() {
    const float top = 0.84f;
    MeshBuilder m;
    // The loading table, with dirty plates going into the rack.
    m.Group([&] {
         // Table adds several parts and returns nothing to chain on, so it is wrapped in a group
         // to be moved as one. The three sections meet edge to edge: this table ends at x -0.35,
         // the cabinet runs from there to 0.45, and the clean table goes on to 1.05.
         Table(m, {0.7f, 0, 0.8f}, top, kSteel, kSteel.Shaded(0.8f));
         m.Box({0.7f, 0.2f, 0.04f}, kSteel).At(0, top + 0.1f, -0.38f);
     }).At(-0.7f, 0, 0);
    m.Group([&] {
         m.Box({0.56f, 0.03f, 0.36f}, kIron).Grounded();
         m.Box({0.56f, 0.1f, 0.02f}, kIron).Grounded().At(0, 0, 0.17f).MirrorZ();
         // Five plates, 0.11 apart, from -0.22 to 0.22, which keeps them inside the rack's width
         // of 0.56.
         for (int i = 0; i < 5; ++i) UprightPlate(m, {-0.22f + 0.11f * static_cast<float>(i), 0.16f, 0});
     }).At(-0.66f, top, -0.18f);
    // The machine: a cabinet with its hood down, a window and a lamp that says it runs.
    m.Box({0.8f, top, 0.84f}, kSteel, 0.02f).Grounded().At(0.05f, 0, 0).Gradient(kSteel.Shaded(0.8f));
    m.Box({0.82f, 0.72f, 0.82f}, kSteel.Shaded(1.1f), 0.04f).Grounded().At(0.05f, top, 0);
    m.Rectangle(0.5f, 0.26f, kGlass).At(0.05f, top + 0.4f, 0.412f);
    m.Rod({-0.3f, top + 0.15f, 0.46f}, {0.4f, top + 0.15f, 0.46f}, 0.025f, kIron, 5);
    m.Box({0.04f, 0.04f, 0.06f}, kIron).At(-0.25f, top + 0.15f, 0.43f).Repeat(2, {0.6f, 0, 0});
    m.Box({0.5f, 0.16f, 0.04f}, kWallTrim).At(0.05f, top - 0.14f, 0.43f);
    m.Disc(0.035f, kGreen, 8).At(-0.1f, top - 0.14f, 0.452f);
    m.Disc(0.035f, kRed, 8).At(0.02f, top - 0.14f, 0.452f);
    // The pipe leaves the top of the hood at 1.56 and rises to kPlateCleanerSize.y, so that
    // constant has to stay above 1.56. The next rod takes it back towards the wall.
    m.Rod({0.3f, top + 0.72f, -0.25f}, {0.3f, kPlateCleanerSize.y, -0.25f}, 0.05f, kIron, 6);
    m.Rod({0.3f, kPlateCleanerSize.y, -0.25f}, {0.3f, kPlateCleanerSize.y, -0.45f}, 0.05f, kIron, 6);
    // The clean side, with stacked plates.
    m.Group([&] { Table(m, {0.6f, 0, 0.8f}, top, kSteel, kSteel.Shaded(0.8f)); }).At(0.75f, 0, 0);
    // These positions are for the whole machine, not for the table's group, so they must be moved
    // by hand if the clean table moves.
    PlatePile(m, {0.7f, top, -0.15f}, 6);
    PlatePile(m, {0.82f, top, 0.18f}, 4);
    return m.Build("PlateCleaner");
}

engine::MeshPtr TrashBin() {
    MeshBuilder m;
    m.Cylinder(0.34f, 0.9f, kGreen, 12).Grounded().Taper(1.1f).Gradient(kGreen.Shaded(0.7f));
    m.Torus(0.36f, 0.025f, kGreen.Shaded(0.8f), 10, 3).At(0, 0.3f, 0).Repeat(2, {0, 0.35f, 0});
    m.Cylinder(0.4f, 0.08f, kLeaf, 12, 0.02f).Grounded().At(0, 0.9f, 0);
    m.Dome(0.36f, kLeaf, 10).Scale(1, 0.35f, 1).At(0, 0.98f, 0);
    // The swing flap, and the rim of a plate that did not quite go in.
    m.Box({0.34f, 0.14f, 0.04f}, kInk).Turn(-30).At(0, 1.06f, 0.2f);
    m.Box({0.3f, 0.1f, 0.02f}, kLeaf.Shaded(1.15f)).Turn(-55).At(0, 1.1f, 0.27f);
    m.Cylinder(0.12f, 0.015f, kPorcelain, 8).Turn(0, 0, 70).At(0.12f, 1.1f, 0.16f);
    // The bin widens upwards, from 0.34 to 1.1 times that, and is about 0.36 in radius at this
    // height. At 0.362 the badge just clears it; a badge set higher would have to come further
    // forward.
    m.Disc(0.12f, kWhite, 10).At(0, 0.52f, 0.362f);
    m.Rod({-0.06f, 0.48f, 0.37f}, {0.06f, 0.48f, 0.37f}, 0.018f, kGreen, 4);
    m.Rod({-0.04f, 0.5f, 0.37f}, {-0.03f, 0.6f, 0.37f}, 0.015f, kGreen, 4).Repeat(2, {0.07f, 0, 0});
    return m.Build("TrashBin");
}

engine::MeshPtr MenuBoard() {
    // The writing surface is the board less a frame of 0.06 on each side. The frame below adds it
    // back, so the outside is exactly kMenuBoardSize.
    constexpr float kWidth = kMenuBoardSize.x - 0.12f, kHeight = kMenuBoardSize.y - 0.12f;
    constexpr Color kChalk = Color::Hex(0x2F5B4A);
    MeshBuilder m;
    m.Box({kWidth + 0.12f, kHeight + 0.12f, 0.06f}, kWood, 0.02f).Grounded().At(0, 0, 0.03f);
    m.Rectangle(kWidth, kHeight, kChalk).At(0, kHeight / 2 + 0.06f, 0.065f);
    // Written towards -X, which is to the right as the camera looks at the wall.
    m.Group([&] { Letters(m, "MENU", 0.2f, kYellow); }).Scale(-1, 1, 1).At(0.42f, kHeight - 0.2f, 0.07f);
    // One line for each food: its picture, a dotted line, and its price in coins.
    const auto picture = [&](int food) {
        switch (food) {
            case 0:
                m.Plate({{-0.1f, 0}, {-0.07f, -0.06f}, {0, -0.08f}, {0.07f, -0.06f}, {0.1f, 0}}, kWhite);
                m.Rectangle(0.2f, 0.03f, kOrange).At(0, 0.012f, 0);
                break;
            case 1:
                m.Box({0.24f, 0.06f, 0.01f}, kSand).At(0, -0.02f, 0);
                m.Box({0.26f, 0.04f, 0.012f}, kBrick).At(0, 0.01f, 0);
                m.Box({0.16f, 0.012f, 0.014f}, kYellow).At(0, 0.02f, 0);
                break;
            case 2:
                m.Disc(0.07f, kRed, 10);
                m.Box({0.05f, 0.025f, 0.01f}, kLeaf).Turn(0, 0, 30).At(0.03f, 0.075f, 0.004f);
                break;
            default:
                m.Plate({{-0.1f, -0.07f}, {0.1f, -0.07f}, {-0.1f, 0.08f}}, kSand);
                m.Rectangle(0.2f, 0.02f, kGreen).At(0, -0.045f, 0.002f);
                break;
        }
    };
    // Prices by food, in the order of the cases above. They are written out here, so the board
    // must be edited when a price changes. Each is also the number of coins drawn, so it must be
    // at least 1.
    const int coins[] = {2, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        // Rows go down from the top in steps of 0.24, starting 0.42 below the upper edge to leave
        // room for the title.
        const float y = kHeight - 0.42f - 0.24f * static_cast<float>(i);
        // Depth is not scaled, so the thin steps that keep the parts of a picture apart stay as
        // written.
        m.Group([&] { picture(i); }).Scale(1.4f, 1.4f, 1).At(0.7f, y, 0.07f);
        // Nine dots from x 0.35 to -0.37, between the picture at 0.7 and the first coin at -0.62.
        // Dots and coins step towards -X, like the title.
        m.Rectangle(0.05f, 0.03f, kCream).At(0.35f, y, 0.068f).Repeat(9, {-0.09f, 0, 0});
        m.Disc(0.055f, kGold, 8).At(-0.62f, y, 0.07f).Repeat(coins[i], {-0.12f, 0, 0});
    }
    return m.Build("MenuBoard");
}

engine::MeshPtr ServingHatch(float width) {
    constexpr float kOpening = 1.0f;
    MeshBuilder m;
    // The origin is in the middle of the sill, at the foot of the opening. Both dark rectangles
    // are flat on the wall: the hatch is painted on and needs no hole behind it.
    m.Rectangle(width, kOpening, kInk.Shaded(1.4f)).At(0, kOpening / 2, 0.01f);
    m.Rectangle(width - 0.2f, 0.5f, kSteel.Shaded(0.6f)).At(0.05f, 0.3f, 0.012f);
    m.Box({width + 0.3f, 0.07f, 0.4f}, kSteel, 0.02f).At(0, 0, 0.2f);
    // The post is 0.14 wide and centred 0.07 outside the opening, so its inner edge is flush with
    // it at any width.
    m.Box({0.14f, kOpening + 0.1f, 0.12f}, kWallTrim).Grounded().At(width / 2 + 0.07f, 0, 0.06f).MirrorX();
    m.Box({width + 0.28f, 0.14f, 0.12f}, kWallTrim).At(0, kOpening + 0.04f, 0.06f);
    // The shutter, rolled half down.
    m.Box({width, 0.16f, 0.18f}, kSteel.Shaded(0.9f), 0.04f).At(0, kOpening - 0.08f, 0.1f);
    // Four slats, 0.07 high and 0.075 apart, with their centres from 0.79 down to 0.565. The bar
    // below closes the shutter at 0.49.
    m.Box({width - 0.04f, 0.07f, 0.03f}, kSteel).At(0, kOpening - 0.21f, 0.04f).Repeat(4, {0, -0.075f, 0});
    m.Box({width - 0.04f, 0.04f, 0.05f}, kIron).At(0, kOpening - 0.51f, 0.045f);
    // A bell to ring for service.
    m.Cylinder(0.09f, 0.02f, kIron, 10).Grounded().At(width / 2 - 0.25f, 0.035f, 0.25f);
    // The bell is stacked from the sill's face at 0.035: a base of 0.02, the dome from 0.055, and
    // the button at its tip. It keeps 0.25 from the right-hand end, so the width should be well
    // above that.
    m.Dome(0.07f, kGold, 8).At(width / 2 - 0.25f, 0.055f, 0.25f);
    m.Sphere(0.02f, kGold, 5).At(width / 2 - 0.25f, 0.13f, 0.25f);
    return m.Build("ServingHatch");
}

engine::MeshPtr ExtractorHood(float width) {
    constexpr float kDepth = 0.9f;
    MeshBuilder m;
    // The back lies on the wall at z 0 and the lower edge at y 0, so the hood is placed by the
    // height of its rim.
    m.Box({width, 0.12f, kDepth}, kSteel.Shaded(0.9f), 0.02f).Grounded().At(0, 0, kDepth / 2);
    // The taper comes before the move, so the sides narrow about the hood's own middle, to 0.45 of
    // the width and depth at the top.
    m.Box({width, 0.5f, kDepth}, kSteel).Grounded().Taper(0.45f).At(0, 0.12f, kDepth / 2).Gradient(kSteel.Shaded(1.1f));
    // The duct starts at 0.55, below the hood's top at 0.62, so the two overlap and leave no gap.
    m.Box({0.44f, 1.2f, 0.44f}, kSteel.Shaded(0.95f)).Grounded().At(0, 0.55f, 0.3f);
    m.Box({0.5f, 0.05f, 0.5f}, kIron).At(0, 0.9f, 0.3f).Repeat(2, {0, 0.4f, 0});
    m.Box({width - 0.2f, 0.03f, 0.06f}, kLamp).At(0, -0.01f, kDepth - 0.1f);
    return m.Build("ExtractorHood");
}

engine::MeshPtr WallTiles(float width, float height) {
    constexpr float kTile = 0.25f, kGap = 0.018f;
    // Counts whole tiles and then stretches them to fill the wall, so none is cut at the edge. A
    // width of 1.1 gives 4.4, so 4 columns of 0.275 each. The maximum keeps a wall narrower than
    // one tile from having no columns, which would divide by zero below.
    const int columns = std::max(1, static_cast<int>(width / kTile));
    const int rows = std::max(1, static_cast<int>(height / kTile));
    const float step = width / static_cast<float>(columns), rise = height / static_cast<float>(rows);
    MeshBuilder m;
    // The grey backing shows through the gaps as grout; the tiles lie 0.004 in front of it.
    m.Rectangle(width, height, kLightGrey).At(0, height / 2, 0.002f);
    for (int row = 0; row < rows; ++row) {
        // The top row is the coloured border. A wall of one row is all border.
        const Color color = row == rows - 1 ? kWallTrim : kPorcelain;
        for (int column = 0; column < columns; ++column) {
            // A fixed pattern instead of random shades, so the wall looks the same each time. One
            // tile in five along a row is darker, and it moves one column over with each row:
            // columns 0 and 5 in the first, 1 and 6 in the second.
            const float shade = (row * 7 + column * 3) % 5 == 0 ? 0.95f : 1.0f;
            m.Rectangle(step - kGap, rise - kGap, color.Shaded(shade))
                .At(-width / 2 + (column + 0.5f) * step, (row + 0.5f) * rise, 0.006f);
        }
    }
    return m.Build("WallTiles");
}

}  // namespace content::props
