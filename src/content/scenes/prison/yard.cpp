// The corridor, the yard with its zones, and the fence around them.

#include "content/art/palette.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/prison/building_site.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace palette;
using namespace plan;

// This is also the unit of the corridor's dashes, which repeat every two tiles, so changing it
// moves the paving and the markings together.
constexpr float kTileSize = 1.1f;
constexpr float kFencePanel = 2.2f;

// Picks the paving for a whole zone. Tables and Garden share the land colour, and the same two
// zones get grass tufts in AddZone.
Color ZoneColor(YardZone zone, const PrisonLayout& layout) {
    switch (zone) {
        case YardZone::MopFloor: return engine::Lerp(kTile, kWater, 0.22f).Shaded(0.92f);
        case YardZone::Court: return layout.court;
        case YardZone::Weights: return kAsphalt;
        case YardZone::Lounge: return layout.corridor;
        case YardZone::Tables:
        case YardZone::Garden: return layout.land;
    }
    // Any zone that the switch does not list blends into the plain yard.
    return layout.yard;
}

// Pave asks this for the colour at a point. The corridor is tested first, so it wins over any zone
// that reaches behind kYardBackZ; a point in no zone is open yard.
Color GroundColor(Vector3 point, const PrisonLayout& layout) {
    if (point.z < kYardBackZ) return layout.corridor;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (Bounds::Around(ZoneCenter(cell), Vector3(kZoneWidth)).Contains(point))
            return ZoneColor(layout.ZoneAt(cell), layout);
    }
    return layout.yard;
}

/// A line of paint around a square.
void PaintBorder(MeshBuilder& m, Vector3 center, float width, Color color) {
    // One strip is laid on the front edge and ringed four times about the origin, so it must be
    // moved to the centre last. Its extra 0.14 of length equals its thickness and fills the
    // corners.
    m.Rectangle(width + 0.14f, 0.14f, color).Turn(-90).At(0, 0.01f, width / 2).Ring(4).At(center);
}

void PaintCourt(MeshBuilder& m, Vector3 center) {
    const Vector3 key = center + Vector3(0, 0.01f, -1.7f);
    m.Rectangle(2.4f, 3.1f, kWhite).Turn(-90).At(key);
    m.Rectangle(2.16f, 2.9f, kOrange).Turn(-90).At(key + Vector3(0, 0.006f, 0));
    m.Lathe({{1.2f, 0}, {1.08f, 0}}, kWhite, 18).At(key + Vector3(0, 0.012f, 1.5f));
}

void AddZone(BuildingSite& site, int cell) {
    const YardZone zone = site.layout.ZoneAt(cell);
    const Vector3 center = ZoneCenter(cell);
    MeshBuilder& paint = site.Chunk(center, Coat::Ground);
    PaintBorder(paint, center, kZoneWidth, zone == YardZone::Weights ? kYellow : kPorcelain);
    // The drain takes its x from the zone but its z from the yard's back line, which puts it in
    // the corridor.
    site.Put(props::Drain(), {{center.x - 1.4f, 0, kYardBackZ - 1.2f}}, Coat::Ground);
    if (zone == YardZone::Court) PaintCourt(paint, center);
    if (zone != YardZone::Tables && zone != YardZone::Garden) return;

    const engine::MeshPtr tuft = props::GrassTuft(site.layout.foliage.Shaded(1.1f));
    for (int i = 0; i < 16; ++i) {
        const Vector3 offset{site.Random(-3, 3), 0, site.Random(-3, 3)};
        site.Put(tuft, {center + offset, site.Random(0, 360)}, Coat::Clutter);
    }
}

void AddCorridorMarkings(BuildingSite& site) {
    // Dashes 1.4 long at a step of 2.2 leave gaps of 0.8.
    for (float x = kYardMinX + kTileSize; x < kYardMaxX; x += 2 * kTileSize) {
        const Vector3 dash(x, 0.01f, kYardBackZ - 0.25f);
        site.Chunk(dash, Coat::Ground).Rectangle(1.4f, 0.16f, kYellow).Turn(-90).At(dash);
    }
}

void AddPerimeter(BuildingSite& site, PrisonScenery& scenery) {
    const engine::MeshPtr panel = props::Fence(kFencePanel);
    // x is a panel's centre, hence the start half a panel in. The stretch at the kYardMaxX end is
    // left to the gate.
    for (float x = kYardMinX + kFencePanel / 2; x < kYardMaxX - kGateWidth; x += kFencePanel) {
        site.Put(panel, {{x, 0, kYardFrontZ}});
    }
    scenery.gate = site.AddFrontPiece("Gate", props::Gate(kGateWidth), {kGate + Vector3(0, 0, 0.2f)});
    // One box bars the whole front, the gate's span included.
    site.AddObstacle({{kYardMinX, 0, kYardFrontZ - 0.15f}, {kYardMaxX, props::kFenceHeight, kYardFrontZ + 0.15f}});

    const engine::MeshPtr tower = props::Watchtower(site.layout.wall, site.layout.trim);
    for (const auto& [x, outwards] : {std::pair(kYardMinX, -1.0f), std::pair(kYardMaxX, 1.0f)}) {
        // The wall is 0.5 thick and its middle lies 0.25 outwards, so its inner face falls exactly
        // on the yard's edge.
        const Vector3 middle(x + outwards * 0.25f, 1, (kCellFrontZ + kYardFrontZ) / 2);
        const Bounds wall = Bounds::Around(middle, {0.5f, 2, kYardFrontZ - kCellFrontZ + 0.3f});
        site.Block(wall, site.layout.wall).Gradient(site.layout.wall.Shaded(0.85f));
        // Centred on the wall's top at height 2, the trim overhangs it by 0.1 on either side.
        site.Block(Bounds::Around(middle + engine::kUp, {0.7f, 0.16f, wall.Size().z + 0.1f}), site.layout.trim);
        site.AddObstacle(wall);
        site.Put(tower, {{x + outwards * 1.4f, 0, kCellFrontZ + 2}});
    }
    for (const int cell : {1, 3}) site.Put(tower, {{CellX(cell) - 1, 0, kBuildingBackZ - 1.2f}});
}

}  // namespace

// Lays the ground first, then markings, furniture and perimeter. The gate and the van are left in
// scenery for the caller.
void BuildYard(BuildingSite& site, PrisonScenery& scenery) {
    site.Pave({{kYardMinX, 0, kCellFrontZ}, {kYardMaxX, 0, kYardFrontZ}}, kTileSize,
              [&](Vector3 point) { return GroundColor(point, site.layout); });
    site.AddFloor({{kYardMinX, -0.3f, kCutZ}, {kYardMaxX, 0, kYardFrontZ}});
    site.AddFloor({{kYardMinX, -0.3f, kCellBackZ}, {kYardMaxX, 0, kTunnelBackZ}});
    AddCorridorMarkings(site);
    for (int cell = 0; cell < kCellCount; ++cell) AddZone(site, cell);

    const engine::MeshPtr pool = props::LightPool(3.4f, Color::Hex(0x5E4A1E));
    const engine::MeshPtr halo = props::LightPool(0.75f, Color::Hex(0xE0B860));
    for (const Furniture& piece : YardOf(site.layout).furniture) {
        site.Furnish(piece);
        if (piece.prop != Prop::LampPost) continue;
        // At 0.04 the pool clears the highest paint, which lies at about 0.022.
        site.Put(pool, piece.place.Local({0, 0.04f, 0}), Coat::NightGlow);
        // The halo is a flat disc tilted to face the camera: a pitch of 50 would turn it by 40,
        // and a view from straight above would leave it lying flat.
        site.Chunk(piece.place.position, Coat::NightGlow)
            .Add(*halo)
            .Turn(90 - kYardView.pitch)
            .At(piece.place.position + Vector3(0, props::kLampHeight + 0.2f, 0.25f));
    }
    AddPerimeter(site, scenery);
    scenery.van = site.AddFrontPiece("Van", props::Van(), kVanStop);
}

}  // namespace content
