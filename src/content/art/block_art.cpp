/*
 * Paints the blocks' textures by formula and builds meshes for blocks and nuggets. Texture runs
 * one painter for each pixel. Earth, cobbles and veins take their shapes from CellAt's scattered
 * points, bricks and plates from SlabAt's rows, and Inlay lays one colour into another. The chance
 * in them comes from Hash, which wraps so that a tile's edges meet. Body maps the tile by place in
 * the world, so the pattern runs on from block to block.
 */
#include "content/art/block_art.h"

#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::block_art {
namespace {

constexpr int kTilePixels = 192;
/// In the world.
constexpr float kTileSize = 2;
constexpr float kTurn = 2 * engine::kPi;

/// From 0 to 1, and the same for the same place on a grid that wraps after `period` cells.
float Hash(int x, int y, int period, int salt = 0) {
    // Adding the period first lets a neighbour at -1 wrap: with a period of 4 it becomes 3, and 4
    // becomes 0. Different salts give one cell separate numbers. The mixing is unsigned, so
    // overflow just wraps.
    auto bits = static_cast<uint32_t>((x + period) % period * 73 + (y + period) % period * 1931 + salt * 7919 + 17);
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return static_cast<float>(bits >> 16) / 65535;
}

/// The nearest of some scattered points, as seen from a place. Lengths are in cells.
struct Cell {
    float dx = 0, dy = 0;
    // More than any distance within the nine cells searched, so the first point replaces it.
    float distance = 9;
    /// Near 0 on the border to the next cell.
    float margin = 0;
    float luck = 0;
};

Cell CellAt(float u, float v, int cells) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    Cell cell;
    float second = cell.distance;
    for (int i = 0; i < 9; ++i) {
        const int column = static_cast<int>(x) + i % 3 - 1, row = static_cast<int>(y) + i / 3 - 1;
        const float dx = x - static_cast<float>(column) - 0.15f - 0.7f * Hash(column, row, cells, 1);
        const float dy = y - static_cast<float>(row) - 0.15f - 0.7f * Hash(column, row, cells, 2);
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Has to come before the nearest is replaced, as it passes the old nearest on. Distances
        // 0.8, 0.5 and 0.6 make second 9, 0.8 and 0.6, which leaves a margin of 0.1.
        second = std::min(second, std::max(distance, cell.distance));
        if (distance < cell.distance) cell = {dx, dy, distance, 0, Hash(column, row, cells, 3)};
    }
    cell.margin = second - cell.distance;
    return cell;
}

/// `inside` where the depth is above 0, with a soft edge.
Color Inlay(Color outside, Color inside, float depth, float softness) {
    // With a softness of 0.04, a depth of 0.02 is an even mix.
    return Lerp(outside, inside, depth / softness);
}

Color Earth(float u, float v, Color color, Color accent) {
    const Color clod = color.Shaded(0.92f + 0.14f * CellAt(u, v, 4).luck);
    const Cell grit = CellAt(u, v, 8);
    // Luck sets both size and colour: below 0.35 there is no grit, 0.5 gives a dark speck of about
    // 0.15 cells, and 0.8 an accent pebble of about 0.24.
    if (grit.luck < 0.35f) return clod;
    const Color pebble = grit.luck > 0.72f ? accent.Shaded(1 + grit.dy * 0.7f) : color.Shaded(0.74f);
    return Inlay(clod, pebble, grit.luck * 0.3f - std::hypot(grit.dx * 0.8f, grit.dy * 1.15f), 0.05f);
}

Color Layers(float u, float v, Color color, Color accent) {
    constexpr int kBands = 7;
    // The added 1 keeps the height positive where the waves dip, so that the cast below rounds
    // down. The waves take whole multiples of u and v, and the hash repeats after 7 bands, so the
    // edges meet.
    const float height =
        (v + 1) * kBands + 0.28f * std::sin((2 * u + v) * kTurn) + 0.1f * std::sin((5 * u + 3 * v) * kTurn);
    const float within = height - std::floor(height);
    const Color band = color.Shaded(0.84f + 0.2f * Hash(0, static_cast<int>(height), kBands) + 0.1f * within);
    return Inlay(band, accent, 0.1f - std::abs(within - 0.9f), 0.04f);
}

Color Cobble(const Cell& cell, Color color, Color gaps) {
    const float rim = cell.margin < 0.22f ? (cell.dy > 0 ? 0.14f : -0.12f) : 0;
    return Inlay(gaps, color.Shaded(0.86f + 0.22f * cell.luck + rim), cell.margin - 0.05f, 0.04f);
}

Color Cobbles(float u, float v, Color color, Color accent) { return Cobble(CellAt(u, v, 5), color, accent); }

Color Veins(float u, float v, Color color, Color accent) {
    const Color rock = Cobble(CellAt(u, v, 4), color, color.Shaded(0.55f));
    const Cell crystal = CellAt(u, v, 6);
    if (crystal.luck < 0.45f) return rock;
    const Color facet = Lerp(accent.Shaded(crystal.dx > 0 ? 1.0f : 0.78f), engine::kWhite, crystal.dy > 0 ? 0.35f : 0);
    // A diamond, taller than wide: a luck of 0.5 reaches 0.18 cells up and about 0.14 sideways.
    return Inlay(rock, facet, crystal.luck * 0.36f - std::abs(crystal.dx) * 1.3f - std::abs(crystal.dy), 0.04f);
}

/// A place in one slab of a wall, from the slab's middle and in the world's units.
struct Slab {
    float x, y;
    /// To its edges.
    float sideGap, endGap;
    float luck;
};

Slab SlabAt(float u, float v, int columns, int rows) {
    const float up = v * static_cast<float>(rows);
    const int row = static_cast<int>(up);
    // Odd rows shift by half a slab, which splits one across the tile's edge. With 4 columns, a u
    // of 0.95 gives column 4, which the hash below takes as 0, so both halves share their luck.
    // The number of rows must be even, or two unshifted rows would meet at the wrap.
    const float across = u * static_cast<float>(columns) + (row % 2 == 0 ? 0 : 0.5f);
    const int column = static_cast<int>(across);
    const float width = kTileSize / static_cast<float>(columns), height = kTileSize / static_cast<float>(rows);
    const float x = (across - static_cast<float>(column) - 0.5f) * width;
    const float y = (up - static_cast<float>(row) - 0.5f) * height;
    return {x, y, width / 2 - std::abs(x), height / 2 - std::abs(y), Hash(column % columns, row, rows * columns)};
}

Color SlabFace(const Slab& slab, Color color, Color joints) {
    const float rim = slab.endGap < 0.055f ? (slab.y > 0 ? 0.16f : -0.14f) : 0;
    const Color face = color.Shaded(0.86f + 0.22f * slab.luck + rim);
    return Inlay(joints, face, std::min(slab.sideGap, slab.endGap) - 0.015f, 0.012f);
}

Color Bricks(float u, float v, Color color, Color accent) { return SlabFace(SlabAt(u, v, 4, 8), color, accent); }

Color Plates(float u, float v, Color color, Color accent) {
    const Slab slab = SlabAt(u, v, 3, 4);
    // The gaps run to the nearest edges, so this one circle appears in all four corners.
    const float rivet = 0.05f - std::hypot(slab.sideGap - 0.11f, slab.endGap - 0.12f);
    return Inlay(SlabFace(slab, color, color.Shaded(0.4f)), accent, rivet, 0.012f);
}

}  // namespace

engine::TexturePtr Texture(Pattern pattern, Color color, Color accent) {
    // Indexed by the value of Pattern, so the order has to match. A value out of range throws at
    // the call, not during the painting.
    constexpr std::array kPainters{Earth, Layers, Cobbles, Bricks, Veins, Plates};
    const auto texture = std::make_shared<engine::Texture>(kTilePixels, kTilePixels);
    texture->repeat = texture->mipmaps = true;
    texture->PaintLater([paint = kPainters.at(static_cast<size_t>(pattern)), color, accent](auto pixels) {
        // Stays below 1, so rows and cells never reach their count before any shift.
        const auto share = [](int pixel) { return static_cast<float>(pixel) / kTilePixels; };
        for (int i = 0; i < kTilePixels * kTilePixels; ++i) {
            pixels[i] = ToColor32(paint(share(i % kTilePixels), share(i / kTilePixels), color, accent));
        }
    });
    return texture;
}

engine::MeshPtr Body(const engine::Bounds& place) {
    // The dark of the tunnel shows in the joints.
    constexpr Vector3 kJoint{0.035f, 0.035f, 0};
    MeshBuilder builder;
    builder.Box(place.Size() - kJoint, palette::kWhite, 0.07f).Gradient(palette::kWhite.Shaded(0.8f));
    const engine::MeshPtr mesh = builder.Build("Block");
    mesh->uvs.clear();
    // Measured in the world and divided by the tile's 2: an x of 3 gives 1.5, which needs the
    // texture to repeat. On the face at max.z, v follows y alone; over the top it grows towards
    // the back, so the pattern folds across the edge unbroken.
    for (const Vector3& corner : mesh->positions) {
        const Vector3 world = corner + place.Center();
        mesh->uvs.push_back(Vector2(world.x, world.y + place.max.z - world.z) / kTileSize);
    }
    return mesh;
}

engine::MeshPtr Nugget(int seed) {
    MeshBuilder builder;
    builder.Sphere(0.135f, palette::kLamp, 6).Roughen(0.035f, seed).Gradient(palette::kOrange);
    // Another seed, so that the side lumps are not roughened like the middle one.
    builder.Sphere(0.095f, palette::kGold, 5).Roughen(0.02f, seed + 1).At(0.075f, 0.02f, 0.04f).MirrorX();
    return builder.Build("Nugget");
}

}  // namespace content::block_art
