/*
 * Builds the shapes met in digging: ladders, the shaft and its cover, tunnel fittings, and the
 * finds in the soil. Each function works in its own MeshBuilder and keeps nothing between calls.
 * LadderSegment and CrawlPipe build twice, adding the first mesh to a second builder so that one
 * transform moves all of it. Variety comes from loop values and the seed of Roots, which AddRoot
 * turns into a forked strand.
 */
#include "content/art/props/mine_props.h"

#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

// Shared by the segment and the end piece, so that their rails line up.
constexpr float kLadderHalfWidth = 0.32f;

/// A flat, tapering strand that wanders down from a point and forks once.
void AddRoot(MeshBuilder& m, Vector2 from, float width, float lean, int steps) {
    for (int left = steps; left > 0; --left) {
        const Vector2 to = from + Vector2(lean + (left % 2 == 0 ? 0.09f : -0.09f), -0.26f);
        // The width shrinks by equal amounts to nothing at the tip: 0.075 over four steps goes to
        // 0.056, 0.038, 0.019 and 0.
        const float next = width * static_cast<float>(left - 1) / static_cast<float>(left);
        // The extra 0.005 keeps the lower edge from closing to a point on the last step, where
        // `next` is 0.
        m.Plate(
            {from - Vector2(width, 0), from + Vector2(width, 0), to + Vector2(next + 0.005f, 0), to - Vector2(next, 0)},
            kRoot);
        // The branch leans the other way from the end of this piece. It has only three steps, so
        // its own count never reaches 4 and the recursion stops at one fork.
        if (left == 4) AddRoot(m, to, next * 0.8f, lean > 0 ? -0.17f : 0.17f, 3);
        from = to;
        width = next;
    }
}

}  // namespace

engine::MeshPtr LadderSegment() {
    MeshBuilder m;
    m.Box({0.09f, kLadderSegmentHeight, 0.09f}, kWood).At(kLadderHalfWidth, 0, 0).MirrorX();
    m.Box({0.8f, 0.08f, 0.12f}, kRoot);
    MeshBuilder hanging;
    // The parts are made around the origin, so lowering them by half the height puts the top at y
    // 0. Segments placed kLadderSegmentHeight apart then join without a gap.
    hanging.Add(*m.Build()).At(0, -kLadderSegmentHeight / 2, 0);
    return hanging.Build("LadderSegment");
}

engine::MeshPtr LadderEnd() {
    MeshBuilder m;
    m.Box({0.13f, kLadderEndHeight, 0.13f}, kWoodDark).At(kLadderHalfWidth, -kLadderEndHeight / 2, 0).MirrorX();
    return m.Build("LadderEnd");
}

engine::MeshPtr ShaftMouth(float width, Color floor, Color soil) {
    MeshBuilder m;
    const float rim = width / 2 + 0.08f;
    for (int side = 0; side < 4; ++side) {
        m.Group([&] {
             // Laid flat, the plate's straight edge falls on the edge of the hole and its jagged
             // side points outwards. For a width of 1 the edge runs from x -0.5 to 0.5 at z -0.5,
             // and the outer corners, at 0.68 both ways, meet those of the neighbouring sides.
             m.Plate({{-rim - 0.1f, 0.18f},
                      {-rim + 0.08f, 0},
                      {rim - 0.08f, 0},
                      {rim + 0.1f, 0.18f},
                      {0.3f, 0.34f},
                      {0, 0.2f},
                      {-0.35f, 0.3f}},
                     soil)
                 .Turn(-90)
                 .At(0, 0.008f, 0.08f - rim);
             m.Dome(0.12f, soil.Shaded(0.85f), 5).Roughen(0.03f, side).At(0.4f, 0, -rim - 0.06f);
             m.Box({0.24f, 0.07f, 0.17f}, floor).Turn(10, 25).At(-0.35f, 0.04f, -rim - 0.1f);
         }).Turn(0, 90 * static_cast<float>(side));
    }
    return m.Build("ShaftMouth");
}

engine::MeshPtr ShaftCover(float width) {
    MeshBuilder m;
    const float plank = (width + 0.1f) / 4;
    for (const float i : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        // The planks share width + 0.1 equally, less a gap of 0.03 each; the sine varies their
        // shade by up to 6 per cent.
        m.Box({plank - 0.03f, 0.05f, width + 0.15f}, kWood.Shaded(1 + 0.06f * std::sin(i * 5))).At(i * plank, 0.03f, 0);
    }
    m.Box({width + 0.1f, 0.04f, 0.16f}, kWoodDark).At(0, 0.07f, width * 0.3f).MirrorZ();
    return m.Build("ShaftCover");
}

engine::MeshPtr TunnelPlug(Vector3 size) {
    MeshBuilder m;
    m.Box(size, kIron, 0.05f);
    m.Group([&] {
         m.Rectangle(size.x - 0.12f, 0.26f, kYellow);
         m.Rectangle(0.14f, 0.26f, kInk).At(-0.28f, 0, 0.005f).Repeat(3, {0.28f, 0, 0});
     })
        .At(0, -size.y * 0.36f, size.z / 2 + 0.01f)
        .Repeat(2, {0, size.y * 0.72f, 0});
    m.Torus(0.13f, 0.07f, kLightGrey, 8, 3).Turn(90).At(0, 0.17f, size.z / 2);
    // The box covers the bottom of the ring, leaving the rest to show as the shackle of a padlock.
    // Its size is fixed whatever the plug's.
    m.Box({0.44f, 0.36f, 0.12f}, kGold, 0.04f).At(0, -0.05f, size.z / 2);
    m.Disc(0.06f, kInk, 6).At(0, -0.05f, size.z / 2 + 0.065f);
    return m.Build("TunnelPlug");
}

engine::MeshPtr PitProp(float width, float height) {
    MeshBuilder m;
    m.Box({0.16f, height, 0.14f}, kWood).Gradient(kWoodDark).Grounded().At(width / 2, 0, 0).MirrorX();
    m.Box({width + 0.45f, 0.18f, 0.16f}, kWood).At(0, height - 0.09f, 0);
    // Each brace is placed so that its ends sink into the post and the beam; a new length or angle
    // needs a new offset.
    m.Box({0.55f, 0.1f, 0.1f}, kWood.Shaded(0.85f)).Turn(0, 0, -45).At(width / 2 - 0.2f, height - 0.36f, 0).MirrorX();
    return m.Build("PitProp");
}

engine::MeshPtr Lantern() {
    MeshBuilder m;
    m.Box({0.03f, 0.2f, 0.03f}, kInk).At(0, -0.1f, 0);
    m.Cone(0.15f, 0.1f, kInk, 6).At(0, -0.2f, 0);
    m.Cylinder(0.1f, 0.22f, kLamp, 6).At(0, -0.36f, 0);
    m.Cylinder(0.12f, 0.04f, kInk, 6).At(0, -0.49f, 0);
    return m.Build("Lantern");
}

engine::MeshPtr CrawlPipe(float length) {
    constexpr float kRadius = kCrawlPipeRadius;
    const Color shell = kTeal.Shaded(0.7f);
    MeshBuilder m;
    // Listed from the top down, the profile faces inwards: only the far half is drawn.
    m.Lathe({{kRadius, length}, {kRadius, 0}}, kTeal.Shaded(0.55f), 12).Turn(0, 0, 90);
    m.Box({length, 0.14f, 0.3f}, shell).At(-length / 2, -kRadius - 0.04f, 0.62f).Repeat(2, {0, 2 * kRadius + 0.08f, 0});
    m.Box({length, 0.06f, 1.2f}, kGreen.Shaded(0.8f)).At(-length / 2, 0.02f - kRadius, 0);
    // Five collars share the length, with the outer two flush with the pipe's ends: for a length
    // of 4 they stand from -0.13 to -3.87, 0.935 apart. Below a length of 1.3 their blocks
    // overlap.
    m.Group([&] {
         m.Lathe({{kRadius - 0.06f, 0.1f}, {kRadius - 0.06f, -0.1f}}, shell, 12).Turn(0, 0, 90);
         m.Box({0.26f, 0.28f, 0.36f}, kTeal).At(0, -kRadius - 0.08f, 0.64f).Repeat(2, {0, 2 * kRadius + 0.16f, 0});
     })
        .At(-0.13f, 0, 0)
        .Repeat(5, {(0.26f - length) / 4, 0, 0});
    MeshBuilder raised;
    // Flattened a little, to fit in front of the tunnel's back wall.
    raised.Add(*m.Build()).Scale(1, 1, 0.72f).At(0, kRadius, 0.15f);
    return raised.Build("CrawlPipe");
}

engine::MeshPtr Roots(int seed) {
    MeshBuilder m;
    // An even seed leans to +X and an odd one to -X, with four to six steps, so seeds from 0 up
    // give six different roots. Four steps are the fewest that fork.
    AddRoot(m, {0, 0}, 0.075f, seed % 2 == 0 ? 0.05f : -0.06f, 4 + seed % 3);
    return m.Build("Roots");
}

engine::MeshPtr Bone() {
    MeshBuilder m;
    m.Rectangle(0.6f, 0.12f, kCream);
    m.Disc(0.09f, kCream, 7).At(0.3f, -0.07f, 0).Repeat(2, {0, 0.14f, 0}).MirrorX();
    return m.Build("Bone");
}

engine::MeshPtr Skull() {
    MeshBuilder m;
    m.Sphere(0.28f, kCream).Scale(1, 0.9f, 0.4f);
    m.Box({0.08f, 0.18f, 0.1f}, kCream).At(-0.1f, -0.27f, 0).Repeat(3, {0.1f, 0, 0});
    m.Disc(0.075f, kInk, 7).At(0.11f, -0.02f, 0.115f).MirrorX();
    return m.Build("Skull");
}

engine::MeshPtr FishFossil() {
    MeshBuilder m;
    m.Rectangle(1.1f, 0.06f, kCream);
    m.Plate({{0.4f, 0.27f}, {0.68f, 0.18f}, {0.85f, 0}, {0.68f, -0.18f}, {0.4f, -0.27f}}, kCream);
    m.Plate({{-0.5f, 0}, {-0.85f, 0.26f}, {-0.74f, 0}, {-0.85f, -0.26f}}, kCream);
    for (const float rib : {0.0f, 1.0f, 2.0f, 3.0f})
        m.Rectangle(0.06f, 0.56f - 0.09f * rib, kCream).At(0.25f - 0.19f * rib, 0, 0);
    m.Disc(0.05f, kInk, 6).At(0.6f, 0.06f, 0.01f);
    return m.Build("FishFossil");
}

engine::MeshPtr Crystals(Color color) {
    MeshBuilder m;
    for (const float lean : {-35.0f, 5.0f, 42.0f}) {
        // The profile starts at y 0, so the crystals lean from a common foot. The more one leans
        // the smaller it is: 0.96 of full size at 5 degrees, 0.68 at 42.
        m.Lathe({{0.05f, 0}, {0.12f, 0.42f}, {0, 0.62f}}, color, 5)
            .Gradient(color.Shaded(0.55f))
            .Faceted()
            .Scale(1 - std::abs(lean) / 130)
            .Turn(0, 0, lean);
    }
    return m.Build("Crystals");
}

engine::MeshPtr BuriedChest() {
    MeshBuilder m;
    m.Box({0.9f, 0.62f, 0.2f}, kWoodDark, 0.08f);
    m.Box({0.1f, 0.64f, 0.23f}, kGold).At(0.28f, 0, 0).MirrorX();
    // The line of the lid lies just before the wood but behind the faces of the bands and clasp,
    // which therefore cross over it.
    m.Rectangle(0.88f, 0.04f, kInk).At(0, 0.07f, 0.105f);
    m.Box({0.14f, 0.18f, 0.24f}, kGold).At(0, 0.04f, 0);
    return m.Build("BuriedChest");
}

engine::MeshPtr DrainPipe(float length, float rise, Color color) {
    MeshBuilder m;
    const float end = length / 2;
    m.Rod({-end, 0, 0}, {end, 0, 0}, 0.13f, color);
    m.Rod({end, 0, 0}, {end, rise, 0}, 0.13f, color);
    // The ball is thicker than the pipe and hides the corner where the two rods meet.
    m.Sphere(0.18f, color.Shaded(0.8f), 6).At(end, 0, 0).MirrorX();
    m.Cylinder(0.18f, 0.12f, color.Shaded(0.8f), 6).Turn(0, 0, 90).At(length / 5, 0, 0).MirrorX();
    m.Torus(0.15f, 0.06f, kRed, 8, 3).Turn(90).At(0, 0, 0.18f);
    return m.Build("DrainPipe");
}

}  // namespace content::props
