/*
 * Builds the mine's scenery, its breakable ore rocks and its cart line out of lumps of stone,
 * boxes and rods. Variety comes from Luck, which hashes a seed with a salt and keeps no state, so
 * a mesh can be rebuilt the same at any time and in any order. Some results must agree with each
 * other: the rails and the cart share one rail height and gauge, and the lamp string hangs its
 * bulbs at the points that callers can ask for separately. The rock comes as loose pieces with
 * their positions, to be placed by the caller.
 */
#include "content/art/props/quest_mine_props.h"

#include <algorithm>
#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/props/mine_props.h"

namespace content::props {
namespace {

using namespace palette;

// The top face of the steel rails in MineRails and the height on which MineCart's wheels roll. The
// iron strip below the rail has a fixed height of its own, from 0.07 to 0.1, and has to be moved
// by hand if this changes.
constexpr float kRailTop = 0.14f;
constexpr float kWheelRadius = 0.17f;

/// From 0 to 1, the same for the same numbers.
float Luck(int seed, int salt) {
    // The salt separates the draws made with one seed: two calls with the same pair give the same
    // value, so each use needs a salt of its own to be independent.
    auto bits = static_cast<std::uint32_t>(seed * 7919 + salt * 104729 + 17);
    // Shifting folds the high bits into the low ones, which are the ones read below. The
    // multiplication is unsigned, so it wraps round without trouble.
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 13)) * 0x5BD1E995u;
    // Sixteen bits over 65535 reach both ends, so 0 and 1 are possible results.
    return static_cast<float>(bits & 0xFFFFu) / 65535.0f;
}

/// A lump of stone about the origin.
MeshBuilder::Shape Boulder(MeshBuilder& m, float radius, Color color, int seed, int sides = 6) {
    // The roughness grows with the radius, so a pebble is as rugged as a boulder. The shape is
    // returned so that the caller can go on to squash, turn and place it.
    return m.Sphere(radius, color, sides).Roughen(radius * 0.16f, seed).Gradient(color.Shaded(0.72f));
}

// A parabola that is 0 at both ends and -sag in the middle. With a length of 4 and a sag of 0.4, x
// = 1 is half way to the end and gives -0.4 * (1 - 0.25) = -0.3. The length must not be 0.
float Sag(float x, float length, float sag) {
    const float across = 2 * x / length;
    return -sag * (1 - across * across);
}

}  // namespace

engine::MeshPtr CaveWall(float width, float height, int seed) {
    MeshBuilder m;
    // Dark rock behind the boulders, so that no gap between them shows through.
    m.Box({width, height * 0.92f, 0.7f}, kBedrock).Grounded().At(0, 0, -0.75f);
    // The pitch is fitted to the width after rounding: a width of 4 gives 3 columns, 1.33 apart.
    // The minimum of two also keeps the limits of the clamp below in order.
    const int columns = std::max(2, engine::RoundToInt(width / 1.3f));
    const float pitch = width / static_cast<float>(columns);
    constexpr int kRows = 3;
    const Color earthy = engine::Lerp(kStone, kSoil, 0.4f);
    for (int row = 0; row < kRows; ++row) {
        // Odd rows are laid like bricks. With 3 columns, even rows have centres at 0.5, 1.5 and
        // 2.5 pitches, and odd rows at 0, 1, 2 and 3, so they need one boulder more to reach both
        // ends.
        const bool offset = row % 2 == 1;
        for (int column = 0; column < columns + (offset ? 1 : 0); ++column) {
            // Rows are 97 salts apart, so their draws stay separate up to about ninety columns.
            const int salt = row * 97 + column;
            const float luck = Luck(seed, salt), size = Luck(seed, salt + 3), tint = Luck(seed, salt + 5);
            // Higher rows have smaller boulders: 0.62, 0.55 and 0.48 of the pitch, each then
            // varied by a factor from 0.75 to 1.3.
            const float radius = pitch * (0.62f - 0.07f * static_cast<float>(row)) * (0.75f + 0.55f * size);
            const float across = (static_cast<float>(column) + (offset ? 0.0f : 0.5f) + 0.3f * (luck - 0.5f)) * pitch;
            // Keeps a boulder's centre at least 0.6 of its radius inside the wall's ends, so that
            // walls set side by side overlap only a little. The radius is at most 0.81 of the
            // pitch, and the wall is at least two pitches wide, so the lower limit stays below the
            // upper one.
            const float x = std::clamp(-width / 2 + across, -width / 2 + radius * 0.6f, width / 2 - radius * 0.6f);
            const float y = height * (0.13f + 0.35f * static_cast<float>(row)) + 0.25f * (luck - 0.5f);
            const Color color = engine::Lerp(kStone, earthy, tint).Shaded(0.8f + 0.12f * static_cast<float>(row));
            // The boulder is squashed and tilted about its own middle before it is moved into
            // place. The limit on its height keeps the top row from rising far above the wall.
            Boulder(m, radius, color, seed * 31 + salt)
                .Scale(1.05f, 0.75f + 0.35f * luck, 0.7f)
                .Turn(0, 40 * (tint - 0.5f), 25 * (size - 0.5f))
                .At(x, std::min(y, height - radius * 0.5f), -0.2f * radius - 0.05f);
        }
    }
    return m.Build("CaveWall");
}

engine::MeshPtr Pebbles(int seed) {
    MeshBuilder m;
    for (int i = 0; i < 5; ++i) {
        // Each stone stays within its own fifth of the circle, since the random part adds at most
        // one fifth. The salts are 10 apart for five stones, so no draw is used twice.
        const float angle = 2 * engine::kPi * (static_cast<float>(i) / 5 + 0.2f * Luck(seed, i));
        const float reach = 0.15f + 0.45f * Luck(seed, i + 10);
        const float size = 0.06f + 0.14f * Luck(seed, i + 20);
        // Flattened to 0.6 of its size but lifted by only 0.35, so the stone sits sunk in the
        // floor.
        Boulder(m, size, kStone.Shaded(0.85f + 0.3f * Luck(seed, i + 30)), seed * 13 + i, 5)
            .Scale(1.2f, 0.6f, 1)
            .At(reach * std::cos(angle), size * 0.35f, reach * std::sin(angle));
    }
    return m.Build("Pebbles");
}

engine::MeshPtr MineLampPost() {
    // The hook shares its x with kMineLampLight, and the arm's place follows the hook. The height
    // is separate, so a change to the light's height must be matched here.
    const Vector3 hook{kMineLampLight.x, 2.25f, 0};
    MeshBuilder m;
    Boulder(m, 0.28f, kStone, 3).Scale(1.2f, 0.55f, 1.1f).At(0, 0.08f, 0);
    m.Box({0.15f, 2.35f, 0.15f}, kWood).Grounded().Gradient(kWoodDark);
    m.Box({0.7f, 0.12f, 0.12f}, kWood).At(hook.x / 2 + 0.02f, hook.y + 0.05f, 0);
    m.Box({0.45f, 0.08f, 0.08f}, kWoodDark).Turn(0, 0, 40).At(0.2f, hook.y - 0.17f, 0);
    m.Add(*Lantern()).Scale(1.4f).At(hook);
    return m.Build("MineLampPost");
}

engine::MeshPtr LampString(float length, float sag) {
    constexpr int kSegments = 8;
    MeshBuilder m;
    for (int i = 0; i < kSegments; ++i) {
        const float a = -length / 2 + length * static_cast<float>(i) / kSegments;
        // The end of one rod is the start of the next, so the eight straight pieces join into a
        // curve.
        const float b = a + length / kSegments;
        m.Rod({a, Sag(a, length, sag), 0}, {b, Sag(b, length, sag), 0}, 0.012f, kInk, 4);
    }
    for (const Vector3& bulb : LampStringBulbs(length, sag)) {
        // The cap reaches from 0.035 to 0.105 above the bulb's middle, which is just enough to
        // touch the wire 0.1 above it.
        m.Cylinder(0.035f, 0.07f, kInk, 4).At(bulb + Vector3(0, 0.07f, 0));
        m.Sphere(0.07f, kLamp, 5).Scale(1, 1.2f, 1).At(bulb);
    }
    return m.Build("LampString");
}

std::vector<engine::Vector3> LampStringBulbs(float length, float sag) {
    // A length of 4 gives 4 bulbs at -1.5, -0.5, 0.5 and 1.5: half a gap is left at each end, so
    // strings hung in a row keep an even spacing.
    const int count = std::max(2, engine::RoundToInt(length / 0.9f));
    std::vector<engine::Vector3> bulbs;
    for (int i = 0; i < count; ++i) {
        const float x = -length / 2 + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        bulbs.push_back({x, Sag(x, length, sag) - 0.1f, 0});
    }
    return bulbs;
}

std::vector<RockPart> OreRockParts(int count, int seed, Color ore) {
    std::vector<RockPart> parts;
    for (int i = 0; i < count; ++i) {
        // From the top of the mound down and outwards, going round by the golden angle.
        // A rock of one piece is all bottom.
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1;
        // The seed is added as radians, so it turns the whole mound as well as changing the
        // stones.
        const float angle = 2.4f * static_cast<float>(i) + static_cast<float>(seed);
        // The first piece sits almost on the axis as the top. With six pieces the second has a
        // share of 0.2, so it goes 0.3 out at a height of 0.86, and the last goes 0.5 out at 0.42.
        const float reach = i == 0 ? 0.05f : 0.25f + 0.25f * share;
        const float radius = (0.34f + 0.1f * share) * (0.9f + 0.2f * Luck(seed, i));
        const Vector3 position{reach * std::cos(angle), 0.97f - 0.55f * share, 0.75f * reach * std::sin(angle)};

        MeshBuilder m;
        const Color stone = kStone.Shaded(1.08f - 0.2f * share + 0.08f * Luck(seed, i + 40));
        Boulder(m, radius, stone, seed * 17 + i).Scale(1.1f, 0.85f, 1);
        // A nugget on the side that faces out of the mound.
        const Vector3 out = engine::Normalized(Vector3(position.x, 0.6f, position.z) + Vector3(0, 0, 0.25f));
        // The nugget's middle is at 0.9 of the radius, so it is partly sunk in the stone. The
        // fixed 0.6 upwards in its direction means that there is a length to normalize even for a
        // piece on the axis.
        m.Box({0.17f, 0.15f, 0.17f}, ore)
            .Roughen(0.03f, seed + i)
            .Turn(30, 40 * static_cast<float>(i))
            .At(out * radius * 0.9f);
        // The mesh stays about its own middle and the position is handed over beside it, so that a
        // piece can tumble about itself when it comes loose.
        parts.push_back({m.Build("OrePart"), position});
    }
    return parts;
}

engine::MeshPtr OreRockBase(int seed) {
    MeshBuilder m;
    m.Cylinder(0.85f, 0.06f, kStone.Shaded(0.6f), 8).Roughen(0.05f, seed).Grounded();
    for (int i = 0; i < 3; ++i) {
        // The random part is at most 0.3 of a third of the circle, so the stones' angles stay at
        // least 84 degrees apart.
        const float angle = 2 * engine::kPi * (static_cast<float>(i) + 0.3f * Luck(seed, i)) / 3;
        Boulder(m, 0.2f, kStone.Shaded(0.8f), seed * 5 + i, 5)
            .Scale(1.3f, 0.5f, 1)
            .At(0.62f * std::cos(angle), 0.06f, 0.55f * std::sin(angle));
    }
    return m.Build("OreRockBase");
}

engine::MeshPtr DynamiteSlotMark() {
    constexpr float kRadius = 1.15f;
    MeshBuilder m;
    m.Box({0.3f, 0.02f, 0.1f}, kRed).At(0, 0.012f, kRadius).Ring(14);
    // A stick with its fuse, drawn on a round badge in front.
    m.Group([&] {
         m.Disc(0.28f, kYellow, 12);
         m.Rectangle(0.32f, 0.12f, kRed).Turn(0, 0, 30).At(-0.03f, -0.03f, 0.002f);
         // The step between the two bands, 0.12 across and 0.07 up, runs at about 30 degrees,
         // along the turned stick. The badge is drawn upright with its layers apart in z, and
         // turning the group by -90 makes those gaps into heights.
         m.Rectangle(0.05f, 0.125f, kInk).Turn(0, 0, 30).At(-0.1f, -0.07f, 0.004f).Repeat(2, {0.12f, 0.07f, 0});
         m.Rectangle(0.1f, 0.02f, kInk).Turn(0, 0, 60).At(0.14f, 0.11f, 0.002f);
         m.Disc(0.045f, kOrange, 6).At(0.17f, 0.16f, 0.004f);
     })
        .Turn(-90)
        .At(0, 0.015f, kRadius + 0.38f);
    return m.Build("DynamiteSlotMark");
}

engine::MeshPtr MineRails(float length) {
    constexpr float kSleeperPitch = 0.6f;
    // Rounding down leaves the sleepers no closer than 0.6 on a line long enough for two: a length
    // of 4 gets 6 of them, 0.67 apart.
    const int sleepers = std::max(2, static_cast<int>(length / kSleeperPitch));
    MeshBuilder m;
    for (int i = 0; i < sleepers; ++i) {
        const float x = -length / 2 + (static_cast<float>(i) + 0.5f) * length / static_cast<float>(sleepers);
        m.Box({0.2f, 0.07f, kRailGauge + 0.45f}, kWoodDark.Shaded(i % 2 == 0 ? 1 : 1.12f)).At(x, 0.035f, 0);
    }
    m.Box({length, 0.03f, 0.14f}, kIron).At(0, 0.085f, kRailGauge / 2).MirrorZ();
    m.Box({length, 0.05f, 0.07f}, kSteel).At(0, kRailTop - 0.025f, kRailGauge / 2).MirrorZ();
    // A buffer at the end of the line.
    m.Box({0.25f, 0.4f, kRailGauge + 0.3f}, kWood).Grounded().At(length / 2 + 0.1f, 0, 0);
    m.Box({0.27f, 0.1f, kRailGauge + 0.32f}, kRed).At(length / 2 + 0.1f, 0.28f, 0);
    // Repeat puts the white patches at z = 0 and 0.5, and the second At shifts the pair to -0.25
    // and 0.25.
    m.Box({0.27f, 0.1f, 0.22f}, kWhite).At(length / 2 + 0.1f, 0.28f, 0).Repeat(2, {0, 0, 0.5f}).At(0, 0, -0.25f);
    return m.Build("MineRails");
}

engine::MeshPtr MineCart() {
    const Vector3 size = kMineCartSize;
    // The wheels' centre comes to 0.31, so they just touch the rails. The tub's floor is taken
    // from kMineCartBed, and its walls fill the 0.6 that is left up to kMineCartSize.y.
    const float wheelY = kRailTop + kWheelRadius, floor = kMineCartBed.y;
    const float wall = size.y - floor, wallY = floor + wall / 2;
    MeshBuilder m;
    m.Cylinder(kWheelRadius, 0.08f, kIron, 10).Turn(90).At(0.45f, wheelY, kRailGauge / 2 - 0.02f).MirrorX().MirrorZ();
    m.Cylinder(0.06f, 0.1f, kSteel, 6).Turn(90).At(0.45f, wheelY, kRailGauge / 2 + 0.02f).MirrorX().MirrorZ();
    m.Box({1.2f, 0.1f, kRailGauge - 0.1f}, kIron).At(0, wheelY + 0.04f, 0);

    // The tub, open at the top and flared.
    m.Group([&] {
         // Hung by half its thickness, so that its upper face is exactly at the bed's height,
         // where ore lands.
         m.Box({size.x - 0.1f, 0.06f, size.z - 0.1f}, kRust.Shaded(0.6f)).At(0, floor - 0.03f, 0);
         m.Box({size.x, wall, 0.07f}, kRust).At(0, wallY, size.z / 2 - 0.035f).MirrorZ();
         m.Box({0.07f, wall, size.z}, kRust.Shaded(0.9f)).At(size.x / 2 - 0.035f, wallY, 0).MirrorX();
         m.Box({size.x + 0.04f, 0.06f, 0.11f}, kIron).At(0, size.y, size.z / 2 - 0.035f).MirrorZ();
         m.Box({0.11f, 0.06f, size.z + 0.04f}, kIron).At(size.x / 2 - 0.035f, size.y, 0).MirrorX();
         m.Box({0.08f, wall, 0.02f}, kIron).At(-0.4f, wallY, size.z / 2 + 0.005f).Repeat(3, {0.4f, 0, 0});
     }).Taper(1.1f);
    // A coin on the front: the cart is what pays.
    m.Cylinder(0.14f, 0.03f, kGold, 10).Turn(90).At(0, wallY, size.z * 0.55f + 0.02f);
    // The coin's face is 0.035 out from the same base, so this mark is just in front of it. Both
    // are outside the group, so the flare does not move them.
    m.Rectangle(0.04f, 0.14f, kOrange).At(0, wallY, size.z * 0.55f + 0.036f);
    return m.Build("MineCart");
}

engine::MeshPtr CartMoneyPad() {
    constexpr Vector3 kSize{1.5f, 0.06f, 1.3f};
    MeshBuilder m;
    for (int plank = 0; plank < 3; ++plank) {
        m.Box({kSize.x - 0.1f, kSize.y, kSize.z / 3 - 0.04f}, kWood.Shaded(0.92f + 0.08f * static_cast<float>(plank)))
            .At(0, kSize.y / 2, -kSize.z / 3 + kSize.z / 3 * static_cast<float>(plank));
    }
    for (int i = 0; i < 6; ++i) {
        const Color color = i % 2 == 0 ? kYellow : kInk;
        const float x = -kSize.x / 2 + kSize.x * (static_cast<float>(i) + 0.5f) / 6;
        m.Box({kSize.x / 6, 0.08f, 0.08f}, color).At(x, 0.04f, kSize.z / 2).MirrorZ();
    }
    return m.Build("CartMoneyPad");
}

}  // namespace content::props
