/*
 * Builds the gym's machines, stands, wall pieces and worn items out of simple shapes. A function
 * fills its own MeshBuilder and returns the built mesh, so nothing is shared between calls but the
 * colours. AddDumbbell and AddGlove add one item about the origin, and their callers wrap them in
 * a group to turn and place it, which keeps the items on the stands and those in the hand alike.
 * The treadmill's belt is a mesh apart from the machine, with texture coordinates of its own, and
 * has to be placed at the same origin as the deck.
 */
#include "content/art/props/gym_props.h"

#include <algorithm>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

constexpr Color kRubber = Color::Hex(0x2E3238);
constexpr Color kPad = Color::Hex(0x283A5E);
constexpr Color kFrame = Color::Hex(0xD8DDE3);

// Lies along X about the origin. The weights are 0.28 of the length and end flush with the bar: at
// a length of 0.34 one is 0.095 long, has its middle at 0.122 and ends at 0.17.
void AddDumbbell(MeshBuilder& m, float length, float radius, Color color) {
    m.Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.022f, kSteel);
    m.Cylinder(radius, length * 0.28f, color, 8, 0.01f).Turn(0, 0, 90).At(length / 2 - length * 0.14f, 0, 0).MirrorX();
}

// The fist points to +Z, the thumb sits at +X and the white cuff is behind at -Z, so callers have
// to turn it from there.
void AddGlove(MeshBuilder& m, Color color) {
    m.Sphere(0.11f, color, 7).Scale(1, 1.05f, 1.2f).At(0, 0.02f, 0.03f);
    m.Sphere(0.055f, color.Shaded(0.9f), 6).At(0.085f, 0, 0.05f);
    m.Cylinder(0.075f, 0.08f, kWhite, 8).Turn(90).At(0, 0.01f, -0.1f);
}

}  // namespace

engine::MeshPtr Treadmill() {
    MeshBuilder m;
    // The deck, with rails at its sides, and the console on two posts at the far end.
    m.Box({0.78f, 0.16f, 1.8f}, kRubber, 0.04f).Grounded();
    m.Box({0.08f, 0.05f, 1.8f}, kFrame).At(0.39f, 0.16f, 0).MirrorX();
    m.Rod({0.36f, 0.16f, -0.78f}, {0.36f, 1.2f, -0.62f}, 0.035f, kFrame).MirrorX();
    m.Rod({0.36f, 1.05f, -0.62f}, {0.36f, 1.05f, -0.15f}, 0.03f, kFrame).MirrorX();
    // The screen below has the same tilt as this box and lies a little in front of its face.
    // Change the two angles together, or the screen cuts into the console.
    m.Box({0.74f, 0.3f, 0.12f}, kInk, 0.03f).Turn(-25).At(0, 1.25f, -0.62f);
    m.Rectangle(0.5f, 0.16f, kTeal.Shaded(1.2f)).Turn(-25).At(0, 1.27f, -0.555f);
    m.Disc(0.03f, kRed, 6).Turn(-25).At(0.3f, 1.25f, -0.556f);
    return m.Build("Treadmill");
}

engine::MeshPtr GymTreadmillBelt() {
    MeshBuilder m;
    // 0.005 above the deck, whose top is at 0.16, so that the two surfaces don't fight for the
    // same depth.
    m.Rectangle(kGymBeltWidth, 1.66f, kWhite).Turn(-90).At(0, 0.165f, 0.02f);
    engine::MeshPtr belt = m.Build("GymTreadmillBelt");
    // Its texture's ribs run across it, one every kGymBeltStripe along Z, so that an offset scrolls them.
    belt->uvs.clear();
    // One coordinate for each position, in the same order, since the two lists are matched by
    // index. Across the belt u runs from 0 at x -0.32 to 1 at 0.32. Along it v grows by 1 every
    // 0.28, about 5.9 times over the length of 1.66, and starts below 0, so the texture has to
    // repeat.
    for (const engine::Vector3& position : belt->positions) {
        belt->uvs.emplace_back(position.x / kGymBeltWidth + 0.5f, position.z / kGymBeltStripe);
    }
    return belt;
}

engine::MeshPtr GymPullUpFrame() {
    MeshBuilder m;
    m.Box({0.12f, 2.3f, 0.12f}, kYellow, 0.03f).Grounded().At(0.72f, 0, 0).MirrorX();
    m.Box({0.1f, 0.1f, 0.9f}, kYellow.Shaded(0.85f), 0.02f).At(0.72f, 0.05f, 0).MirrorX();
    // The bar's height of 2.05 is also that of the grips below, and the header promises it to
    // whoever hangs a trainee here.
    m.Rod({-0.72f, 2.05f, 0}, {0.72f, 2.05f, 0}, 0.035f, kSteel);
    m.Cylinder(0.045f, 0.22f, kInk, 8).Turn(0, 0, 90).At(0.45f, 2.05f, 0).MirrorX();
    m.Box({1.3f, 0.08f, 0.5f}, kRubber, 0.02f).Grounded().At(0, 0, 0.25f);
    return m.Build("PullUpFrame");
}

engine::MeshPtr GymPressBench() {
    MeshBuilder m;
    m.RoundBox({0.46f, 0.12f, 1.45f}, kPad, 0.04f).At(0, 0.42f, 0.05f);
    m.Box({0.42f, 0.34f, 0.08f}, kIron).Grounded().At(0, 0, 0.6f).MirrorZ();
    m.Box({0.08f, 1.05f, 0.08f}, kFrame).Grounded().At(0.46f, 0, -0.62f).MirrorX();
    // The hooks end at 1.05, just under the bar, whose lower side is at 1.08 - 0.025 = 1.055. Move
    // the two together.
    m.Box({0.18f, 0.06f, 0.06f}, kFrame).At(0.42f, 1.02f, -0.56f).MirrorX();
    m.Rod({-0.8f, 1.08f, -0.56f}, {0.8f, 1.08f, -0.56f}, 0.025f, kSteel);
    return m.Build("PressBench");
}

engine::MeshPtr GloveRack() {
    MeshBuilder m;
    m.Box({kStandSize.x, 1.5f, 0.12f}, kWood, 0.03f).Grounded().At(0, 0, -0.25f);
    m.Box({kStandSize.x, 0.08f, kStandSize.z}, kWoodDark, 0.02f).At(0, 0.85f, 0.05f);
    m.Box({0.08f, 0.85f, kStandSize.z}, kWoodDark).Grounded().At(0.6f, 0, 0.05f).MirrorX();
    const Color colors[] = {kRed, kBlue, kRed};
    for (int i = 0; i < 3; ++i) {
        // Three columns at -0.42, 0 and 0.42. The two gloves of a pair are 0.08 to either side of
        // a column, one 0.05 higher than the other so that they look hung by hand.
        const float x = -0.42f + 0.42f * static_cast<float>(i);
        m.Group([&] { AddGlove(m, colors[i]); }).Turn(-60).At(x - 0.08f, 1.15f, -0.08f);
        m.Group([&] { AddGlove(m, colors[i]); }).Turn(-60).At(x + 0.08f, 1.2f, -0.08f);
    }
    // Spare pairs on the shelf.
    m.Group([&] { AddGlove(m, kRed); }).Turn(90, 30).At(-0.3f, 0.95f, 0.15f);
    m.Group([&] { AddGlove(m, kBlue); }).Turn(90, -20).At(0.25f, 0.95f, 0.2f);
    return m.Build("GloveRack");
}

engine::MeshPtr GymDumbbellStand() {
    MeshBuilder m;
    m.Box({kStandSize.x, 0.06f, 0.5f}, kIron).At(0, 0.72f, 0.05f).Turn(0);
    m.Box({kStandSize.x, 0.06f, 0.5f}, kIron).At(0, 0.36f, 0.05f);
    m.Box({0.08f, 0.8f, 0.55f}, kIron).Grounded().At(0.6f, 0, 0.05f).MirrorX();
    const Color colors[] = {kYellow, kGreen, kRed};
    // The weights grow from 0.06 to 0.075 and 0.09 in radius, with a colour for each size, and
    // both shelves show the same row. The quarter turn points the bars at the user.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.42f + 0.42f * static_cast<float>(i);
        m.Group([&] { AddDumbbell(m, 0.34f, 0.06f + 0.015f * i, colors[i]); }).Turn(0, 90).At(x, 0.82f, 0.05f);
        m.Group([&] { AddDumbbell(m, 0.34f, 0.06f + 0.015f * i, colors[i]); }).Turn(0, 90).At(x, 0.46f, 0.05f);
    }
    return m.Build("DumbbellStand");
}

engine::MeshPtr GymMat(float width, float depth) {
    MeshBuilder m;
    m.Box({width, 0.03f, depth}, kRubber, 0.01f).Grounded();
    // The stripes lie 0.001 over the rubber to stay visible. They are 0.1 shorter than the mat, so
    // a width of 0.1 or less leaves nothing to draw.
    m.Rectangle(width - 0.1f, 0.04f, kYellow).Turn(-90).At(0, 0.031f, depth / 2 - 0.08f).MirrorZ();
    return m.Build("GymMat");
}

engine::MeshPtr WallMirror(float width) {
    MeshBuilder m;
    m.Box({width, 1.5f, 0.06f}, kFrame, 0.02f).At(0, 0, 0.03f);
    // Frame, glass and glint end at 0.06, 0.061 and 0.062. These small steps keep flat layers from
    // flickering through each other. The glass leaves 0.06 of frame at every edge, so the width
    // has to be above 0.12.
    m.Rectangle(width - 0.12f, 1.38f, kGlass.Shaded(1.15f)).Gradient(kDaySky.Shaded(0.8f)).At(0, 0, 0.061f);
    m.Rectangle(0.1f, 1.1f, kWhite.WithAlpha(0.5f)).Turn(0, 0, 20).At(-width / 4, 0.05f, 0.062f);
    return m.Build("WallMirror");
}

engine::MeshPtr Kettlebells() {
    MeshBuilder m;
    const Color colors[] = {kGreen, kYellow, kRed, kBlue};
    for (int i = 0; i < 4; ++i) {
        const float size = 0.12f + 0.025f * i;
        m.Group([&] {
             // Squashed to 0.9 of its height and raised by as much, so the ball just touches the
             // floor at any size.
             m.Sphere(size, colors[i], 8).Scale(1, 0.9f, 1).At(0, size * 0.9f, 0);
             m.Torus(size * 0.55f, 0.025f, kInk, 8, 4).Turn(90).At(0, size * 1.8f + 0.04f, 0);
         }).At(-0.6f + 0.4f * i, 0, 0);
    }
    return m.Build("Kettlebells");
}

engine::MeshPtr StrengthPoster() {
    MeshBuilder m;
    m.Box({0.9f, 1.2f, 0.02f}, kYellow).At(0, 0, 0.01f);
    m.Rectangle(0.8f, 1.1f, kOrange.Shaded(1.1f)).At(0, 0, 0.021f);
    // A flexed arm: the upper arm, the forearm and the bulge of the muscle.
    m.Rod({-0.25f, -0.25f, 0.025f}, {0.1f, -0.15f, 0.025f}, 0.09f, kClay);
    m.Rod({0.1f, -0.15f, 0.025f}, {0.12f, 0.25f, 0.025f}, 0.08f, kClay);
    m.Sphere(0.11f, kClay, 6).Scale(1, 0.8f, 0.3f).At(-0.08f, -0.1f, 0.03f);
    m.Sphere(0.1f, kClay.Shaded(0.9f), 6).Scale(1, 1, 0.3f).At(0.13f, 0.33f, 0.03f);
    m.Rectangle(0.6f, 0.12f, kInk).At(0, -0.42f, 0.022f);
    return m.Build("StrengthPoster");
}

engine::MeshPtr PlateTree() {
    MeshBuilder m;
    m.Cylinder(0.3f, 0.06f, kIron, 10).Grounded();
    m.Rod({0, 0, 0}, {0, 1.1f, 0}, 0.04f, kSteel);
    for (int i = 0; i < 5; ++i) {
        // From 0.28 at the bottom to 0.14 at the top. Plates 0.05 thick are 0.06 apart, which
        // leaves a gap of 0.01 that tells them apart.
        const float radius = 0.28f - 0.035f * i;
        m.Cylinder(radius, 0.05f, i % 2 ? kInk : kRed.Shaded(0.8f), 12).At(0, 0.1f + 0.06f * i, 0);
    }
    return m.Build("PlateTree");
}

engine::MeshPtr WallBars() {
    MeshBuilder m;
    m.Box({0.09f, 2.3f, 0.12f}, kWood, 0.02f).Grounded().At(0.46f, 0, 0.07f).MirrorX();
    // Nine bars from 0.3 up to 0.3 + 8 * 0.23 = 2.14, below the top beam, which starts at 2.25.
    m.Rod({-0.44f, 0.3f, 0.08f}, {0.44f, 0.3f, 0.08f}, 0.03f, kWood.Shaded(1.1f)).Repeat(9, {0, 0.23f, 0});
    m.Box({1.0f, 0.1f, 0.14f}, kWoodDark, 0.02f).At(0, 2.3f, 0.07f);
    return m.Build("WallBars");
}

engine::MeshPtr BarbellRack() {
    MeshBuilder m;
    // Two posts with three pairs of hooks, and a loaded bar on each pair, lighter towards the top.
    m.Box({0.1f, 1.5f, 0.1f}, kIron, 0.02f).Grounded().At(0.6f, 0, 0.12f).MirrorX();
    m.Box({0.3f, 0.06f, 0.5f}, kIron).Grounded().At(0.6f, 0, 0.2f).MirrorX();
    const Color plates[] = {kRed.Shaded(0.85f), kBlue, kYellow};
    for (int i = 0; i < 3; ++i) {
        // Bars at 0.45, 0.87 and 1.29 with plates of 0.2, 0.16 and 0.12. The hooks take their
        // height from the same y, so a bar stays on them when the spacing changes.
        const float y = 0.45f + 0.42f * static_cast<float>(i);
        const float radius = 0.2f - 0.04f * static_cast<float>(i);
        m.Box({0.06f, 0.06f, 0.16f}, kSteel).At(0.6f, y - 0.05f, 0.22f).MirrorX();
        m.Rod({-0.9f, y, 0.26f}, {0.9f, y, 0.26f}, 0.022f, kSteel);
        m.Cylinder(radius, 0.07f, plates[i], 10, 0.01f).Turn(0, 0, 90).At(0.76f, y, 0.26f).MirrorX();
        m.Cylinder(radius * 0.8f, 0.05f, kInk, 10).Turn(0, 0, 90).At(0.83f, y, 0.26f).MirrorX();
    }
    return m.Build("BarbellRack");
}

engine::MeshPtr PowerRack() {
    MeshBuilder m;
    m.Box({1.3f, 0.05f, 1.2f}, kRubber, 0.01f).Grounded();
    // One post mirrored across X and then Z makes all four. They are raised by 0.05 to stand on
    // the platform.
    m.Box({0.09f, 2.2f, 0.09f}, kRed.Shaded(0.85f), 0.02f).Grounded().At(0.55f, 0.05f, 0.45f).MirrorX().MirrorZ();
    m.Box({1.19f, 0.08f, 0.08f}, kRed.Shaded(0.75f)).At(0, 2.2f, 0.45f).MirrorZ();
    m.Box({0.08f, 0.08f, 0.98f}, kRed.Shaded(0.75f)).At(0.55f, 2.2f, 0).MirrorX();
    m.Box({0.06f, 0.06f, 0.14f}, kSteel).At(0.55f, 1.35f, 0.34f).MirrorX();
    m.Rod({-0.95f, 1.42f, 0.32f}, {0.95f, 1.42f, 0.32f}, 0.022f, kSteel);
    // The plates start at x 0.665, outside the posts, which end at 0.595.
    m.Cylinder(0.22f, 0.07f, kBlue, 10, 0.01f).Turn(0, 0, 90).At(0.7f, 1.42f, 0.32f).MirrorX();
    m.Cylinder(0.17f, 0.06f, kYellow, 10, 0.01f).Turn(0, 0, 90).At(0.78f, 1.42f, 0.32f).MirrorX();
    return m.Build("PowerRack");
}

engine::MeshPtr CagedLamp() {
    MeshBuilder m;
    m.Box({0.14f, 0.14f, 0.06f}, kIron).At(0, 0.1f, 0.03f);
    m.Rod({0, 0.1f, 0.03f}, {0, 0.1f, 0.28f}, 0.025f, kIron);
    m.Dome(0.2f, kGreen.Shaded(0.8f), 8).At(0, 0.1f, 0.32f);
    m.Sphere(0.12f, kLamp, 6).At(0, 0.02f, 0.32f);
    m.Torus(0.15f, 0.012f, kIron, 8, 3).At(0, -0.04f, 0.32f);
    // The wires meet at y -0.12, just under the bulb, which ends at -0.1.
    m.Rod({-0.15f, 0.1f, 0.32f}, {0, -0.12f, 0.32f}, 0.01f, kIron, 3).MirrorX();
    return m.Build("CagedLamp");
}

engine::MeshPtr WallClock() {
    MeshBuilder m;
    m.Cylinder(0.26f, 0.06f, kIron, 14).Turn(90).At(0, 0, 0.03f);
    m.Disc(0.22f, kWhite, 14).At(0, 0, 0.062f);
    // The hands end at z 0.075 and the red marks at 0.071, so a hand passes in front of a mark.
    m.Box({0.025f, 0.16f, 0.01f}, kInk).At(0, 0.07f, 0.07f);
    m.Box({0.11f, 0.025f, 0.01f}, kInk).At(0.05f, 0, 0.07f);
    for (const Vector2& mark : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)})
        m.Box({0.035f, 0.035f, 0.01f}, kRed).At(mark.x * 0.185f, mark.y * 0.185f, 0.066f);
    return m.Build("WallClock");
}

engine::MeshPtr Railing(float width) {
    MeshBuilder m;
    // A width of 3 gives 2 + 1 = 3 posts, 1.5 apart. At least two are needed, for the ends of the
    // rails and because the step divides by posts - 1, which would be 0 for a width under 1.4.
    const int posts = std::max(2, static_cast<int>(width / 1.4f) + 1);
    const float step = width / static_cast<float>(posts - 1);
    for (int i = 0; i < posts; ++i) {
        const float x = -width / 2 + step * static_cast<float>(i);
        m.Box({0.09f, 0.95f, 0.09f}, i % 2 ? kInk : kYellow, 0.02f).Grounded().At(x, 0, 0);
        m.Cylinder(0.1f, 0.05f, kIron, 8).Grounded().At(x, 0, 0);
    }
    m.Rod({-width / 2, 0.95f, 0}, {width / 2, 0.95f, 0}, 0.04f, kYellow, 6);
    m.Rod({-width / 2, 0.5f, 0}, {width / 2, 0.5f, 0}, 0.03f, kInk, 6);
    return m.Build("Railing");
}

engine::MeshPtr HeldDumbbell() {
    MeshBuilder m;
    m.Group([&] { AddDumbbell(m, 0.32f, 0.065f, kInk); });
    return m.Build("HeldDumbbell");
}

engine::MeshPtr HeldGlove() {
    MeshBuilder m;
    m.Group([&] { AddGlove(m, kRed); });
    return m.Build("HeldGlove");
}

engine::MeshPtr Headband() {
    MeshBuilder m;
    m.Torus(0.12f, 0.03f, kRed, 12, 4).Scale(1, 0.7f, 1.1f);
    return m.Build("Headband");
}

}  // namespace content::props
