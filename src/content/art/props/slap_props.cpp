/*
 * Builds the ring where the slapping takes place, with its table, its stands and the things around
 * them. The sizes that gameplay also needs come from the header's constants, and the meshes are
 * worked out from them, so the two stay in step. Curved parts go through OnCircle, whose angles
 * match a turn about Y. Flat details are laid in thin layers, each a little in front of the last,
 * to keep them from flickering.
 */
#include "content/art/props/slap_props.h"

#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

constexpr Color kCarpet = Color::Hex(0xC8384A);
constexpr Color kMat = Color::Hex(0x2E6FD0);
constexpr Color kTowel = Color::Hex(0xF7F1E3);
constexpr Color kPlastic = Color::Hex(0x7FD3F7);

// 0 degrees is at +Z and 90 at +X. A box turned about Y by the same angle therefore has its depth
// along the radius.
Vector3 OnCircle(float radius, float degrees, float height) {
    const float radians = degrees * engine::kDegreesToRadians;
    return {radius * std::sin(radians), height, radius * std::cos(radians)};
}

}  // namespace

engine::MeshPtr SlapStage() {
    MeshBuilder m;
    const float h = kSlapStageHeight, r = kSlapStageRadius;
    m.Cylinder(r, h, kWoodDark, 24, 0.04f).At(0, h / 2, 0);
    m.Cylinder(r - 0.12f, 0.02f, kWood, 24).At(0, h + 0.005f, 0);
    // Painted rings and the two halves, red for the player and blue for the opponent.
    m.Disc(r - 0.3f, kCream, 24).Turn(-90).At(0, h + 0.018f, 0);
    // The layers on the floor rise by a few thousandths each: the wood ends at h + 0.015, then
    // come 0.018, 0.02 and so on up to 0.028. A new layer needs a height of its own, or it will
    // fight with its neighbour for the same pixels.
    m.Disc(r - 0.42f, kCarpet, 24).Turn(-90).At(0, h + 0.02f, 0);
    m.Box({r - 0.42f, 0.004f, 2 * (r - 0.6f)}, kMat).At(-(r - 0.42f) / 2, h + 0.022f, 0);
    m.Disc(0.7f, kCream, 16).Turn(-90).At(0, h + 0.026f, 0);
    m.Disc(0.58f, kYellow, 16).Turn(-90).At(0, h + 0.028f, 0);
    // Steps up at the front, and brass studs all around the rim.
    m.Box({1.2f, h / 2, 0.35f}, kWood, 0.02f).At(0, h / 4, r + 0.12f);
    // One stud is set at the front and copied round the axis, one to every 22.5 degrees.
    m.Sphere(0.05f, kGold, 5).At(0, h * 0.6f, r + 0.01f).Ring(16);
    return m.Build("SlapStage");
}

engine::MeshPtr SlapTable() {
    MeshBuilder m;
    const float h = kSlapTableHeight;
    m.Box({0.34f, 0.08f, 1.1f}, kWood, 0.02f).At(0, h - 0.04f, 0);
    m.Box({0.38f, 0.02f, 1.14f}, kWoodDark).At(0, h - 0.09f, 0);
    // One leg mirrored twice makes four. They end at h - 0.1, the underside of the lower board.
    m.Rod({0.12f, 0, 0.45f}, {0.12f, h - 0.1f, 0.45f}, 0.035f, kIron, 6).MirrorX().MirrorZ();
    m.Box({0.26f, 0.03f, 0.9f}, kIron).At(0, 0.22f, 0);
    // A towel over one end, and a glass of water on the other.
    m.Box({0.26f, 0.3f, 0.01f}, kTowel).At(0, h - 0.2f, 0.56f);
    m.Box({0.26f, 0.01f, 0.16f}, kTowel).At(0, h + 0.005f, 0.47f);
    m.Cylinder(0.04f, 0.12f, kGlass, 8).At(0.06f, h + 0.06f, -0.42f);
    return m.Build("SlapTable");
}

// The circle's centre is this mesh's origin, and the middle of the bay lies towards +Z. The tiers
// climb away from that centre.
engine::MeshPtr SlapStands(float radius, float degrees, int rows) {
    MeshBuilder m;
    // One block for about 12 degrees, and at least three: 90 degrees gives 7 blocks of 12.86
    // degrees.
    const int segments = std::max(3, static_cast<int>(degrees / 12));
    const float step = degrees / static_cast<float>(segments);
    for (int row = 0; row < rows; ++row) {
        const float inner = radius + row * kStandsDepth;
        const float top = (row + 1) * kStandsRise;
        for (int i = 0; i < segments; ++i) {
            const float angle = -degrees / 2 + (i + 0.5f) * step;
            // The width at which neighbours meet half way into the tier, plus 0.02 of overlap to
            // close the seam. With a radius of 5 and 7 blocks over 90 degrees, the first tier's
            // blocks are 2 * 5.375 * tan(6.43) + 0.02 = 1.23 wide.
            const float width = 2 * (inner + kStandsDepth / 2) * std::tan(step * engine::kDegreesToRadians / 2) + 0.02f;
            const Color riser = (row + i) % 2 == 0 ? kConcrete : kConcrete.Shaded(0.93f);
            // Each tier is a solid block from the ground up, so its middle is at half its height
            // and nothing shows beneath the higher rows.
            m.Box({width, top, kStandsDepth}, riser)
                .Gradient(kConcreteDark)
                .Turn(0, angle)
                .At(OnCircle(inner + kStandsDepth / 2, angle, top / 2));
            // The seat is set towards the back of the tier, which leaves the front 0.33 free for
            // feet.
            m.Box({width, 0.06f, kStandsDepth * 0.55f}, row % 2 == 0 ? kWood : kWood.Shaded(0.9f), 0.01f)
                .Turn(0, angle)
                .At(OnCircle(inner + kStandsDepth * 0.72f, angle, top + 0.03f));
        }
    }
    // A rail along the top.
    const float back = radius + rows * kStandsDepth;
    // Posts stand at the blocks' edges, so there is one more of them than there are blocks. The
    // last post has no handrail leading on from it.
    for (int i = 0; i <= segments; ++i) {
        const float angle = -degrees / 2 + i * step;
        m.Rod(OnCircle(back - 0.05f, angle, rows * kStandsRise),
              OnCircle(back - 0.05f, angle, rows * kStandsRise + 0.8f), 0.03f, kIron, 4);
        if (i < segments) {
            m.Rod(OnCircle(back - 0.05f, angle, rows * kStandsRise + 0.8f),
                  OnCircle(back - 0.05f, angle + step, rows * kStandsRise + 0.8f), 0.03f, kYellow, 4);
        }
    }
    return m.Build("SlapStands");
}

engine::MeshPtr Floodlight() {
    MeshBuilder m;
    const float h = kFloodlightHead.y;
    m.Box({0.5f, 0.12f, 0.5f}, kConcreteDark).At(0, 0.06f, 0);
    // The legs lean inwards, from 0.1 off the axis at the ground to 0.06 near the head.
    m.Rod({-0.1f, 0, -0.1f}, {-0.06f, h - 0.2f, -0.06f}, 0.035f, kSteel, 4).MirrorX().MirrorZ();
    for (float y = 0.5f; y < h - 0.4f; y += 0.7f) m.Box({0.2f, 0.03f, 0.2f}, kSteel).At(0, y, 0);
    m.Box({0.8f, 0.08f, 0.2f}, kIron).At(0, h - 0.2f, 0);
    m.Box({0.7f, 0.45f, 0.28f}, kIron, 0.04f).Turn(35).At(0, h, 0.22f);
    // Tilted like the housing and moved 0.16 along the beam from its middle. The housing is 0.14
    // deep on that side, so the lit plate stands just proud of it.
    m.Box({0.6f, 0.36f, 0.02f}, kLamp).Turn(35).At(0, h - 0.08f, 0.36f);
    return m.Build("Floodlight");
}

engine::MeshPtr Banner(Color color) {
    MeshBuilder m;
    m.Rod({0, 0, 0}, {0, 3.2f, 0}, 0.04f, kIron, 5);
    m.Sphere(0.07f, kGold, 5).At(0, 3.24f, 0);
    m.Box({0.9f, 0.04f, 0.04f}, kIron).At(0.45f, 3.05f, 0);
    m.Plate({{0, 0}, {0.8f, 0}, {0.8f, -1.2f}, {0.4f, -1.5f}, {0, -1.2f}}, color).At(0.05f, 3.0f, 0.03f);
    // The back of the cloth, in a darker shade. The half turn sends it towards -X, so it starts
    // from x = 0.85 to cover the same span as the front, 0.05 to 0.85.
    m.Plate({{0, 0}, {0.8f, 0}, {0.8f, -1.2f}, {0.4f, -1.5f}, {0, -1.2f}}, color.Shaded(0.8f))
        .Turn(0, 180)
        .At(0.85f, 3.0f, 0.02f);
    m.Box({0.8f, 0.14f, 0.01f}, kCream).At(0.45f, 2.35f, 0.04f);
    return m.Build("Banner");
}

engine::MeshPtr ThrownBottle() {
    MeshBuilder m;
    const float body = kBottleLength * 0.7f;
    // Turned to lie along X, with its end at -kBottleLength / 2.
    m.Cylinder(kBottleRadius, body, kPlastic, 8).Turn(0, 0, 90).At(-kBottleLength / 2 + body / 2, 0, 0);
    // Slightly wider than the bottle, so that the label shows on the outside.
    m.Cylinder(kBottleRadius * 1.02f, body * 0.4f, kBlue, 8).Turn(0, 0, 90).At(-kBottleLength / 2 + body / 2, 0, 0);
    m.Cone(kBottleRadius, kBottleLength * 0.2f, kPlastic, 8, kBottleRadius * 0.4f)
        .Turn(0, 0, -90)
        .At(kBottleLength / 2 - kBottleLength * 0.3f, 0, 0);
    m.Cylinder(kBottleRadius * 0.45f, kBottleLength * 0.1f, kRed, 6)
        .Turn(0, 0, 90)
        .At(kBottleLength / 2 - kBottleLength * 0.05f, 0, 0);
    return m.Build("ThrownBottle");
}

engine::MeshPtr SlapSign() {
    MeshBuilder m;
    m.Rod({-1.3f, 0, 0}, {-1.3f, 3.0f, 0}, 0.06f, kIron, 5).MirrorX();
    m.Box({3.0f, 1.3f, 0.12f}, kInk, 0.04f).At(0, 3.3f, 0);
    m.Box({1.38f, 1.1f, 0.02f}, kCarpet).At(-0.72f, 3.3f, 0.07f);
    m.Box({1.38f, 1.1f, 0.02f}, kMat).At(0.72f, 3.3f, 0.07f);
    // Fifteen bulbs, 0.2 apart, run from -1.4 to 1.4 along the board's upper edge at 3.95. The
    // next row does the same at the lower edge, 2.65.
    m.Sphere(0.06f, kLamp, 4).At(-1.4f, 3.95f, 0.08f).Repeat(15, {0.2f, 0, 0});
    m.Sphere(0.06f, kLamp, 4).At(-1.4f, 2.65f, 0.08f).Repeat(15, {0.2f, 0, 0});
    return m.Build("SlapSign");
}

}  // namespace content::props
