// The cut through the soil that the mining camera sees, with the tunnel and the shafts in it.

#include <cmath>

#include "content/art/palette.h"
#include "content/art/props/mine_props.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/prison/building_site.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/scene_object.h"

namespace content {
namespace {

using namespace palette;
using namespace plan;
using engine::Rect;

// Well below the deepest finds, whose random height stops at -11.8.
constexpr float kBottomY = -16.0f;
// More than the ripple in StratumTop can use up: its two waves reach 0.35 either way, so tops
// below the first stay at least 2.15 - 0.7 = 1.45 apart and never cross.
constexpr float kStratumThickness = 2.15f;
constexpr float kSlabThickness = 0.28f;
/// What has been dug out is darker than the cut.
constexpr float kHollowShade = 0.48f;

/// The height of the top of a stratum.
float StratumTop(int index, float x) {
    // The first layer starts flat at ground level, and the second around 0.55 - 2.15 = -1.6.
    if (index == 0) return 0;
    const auto phase = static_cast<float>(index);
    return 0.55f - kStratumThickness * phase + 0.24f * std::sin(x * 0.8f + phase * 2.1f) +
           0.11f * std::sin(x * 2.3f + phase);
}

Color SoilAt(const PrisonLayout& layout, Vector2 point) {
    // Steps down while the point is under the next top, and stays in the last layer however deep
    // it lies. At x 0 the third and fourth tops are near -3.86 and -5.88, so the tunnel's floor at
    // -5.85 takes the third colour, given that many. The layout must have at least one stratum.
    int index = 0;
    while (index + 1 < std::ssize(layout.strata) && point.y < StratumTop(index + 1, point.x)) ++index;
    return layout.strata[index];
}

/// Draws the part of the strata that lies in a rectangle facing the camera.
void AddStrata(BuildingSite& site, const Rect& area, float z, float shade) {
    // Columns no wider than 0.55 follow the waves and fill the width exactly: a shaft of 1.4 gets
    // 3 of about 0.47.
    const int columns = engine::CeilToInt(area.Width() / 0.55f);
    const float step = area.Width() / static_cast<float>(columns);
    const int count = static_cast<int>(site.layout.strata.size());
    // Clamping flattens the layers that lie outside the rectangle to nothing. The border after the
    // last layer is the rectangle's bottom, so no gap is left however deep it goes.
    const auto edge = [&](int index, float x) {
        return Vector2(x, index == count ? area.min.y : engine::Clamp(StratumTop(index, x), area.min.y, area.max.y));
    };
    for (int column = 0; column < columns; ++column) {
        const float from = area.min.x + step * static_cast<float>(column), to = from + step;
        for (int i = 0; i < count; ++i) {
            MeshBuilder& m = site.Chunk({edge(i, from), z}, Coat::Underground);
            const Color color = site.layout.strata[i].Shaded(shade);
            // Two triangles on one diagonal: where a layer runs out at one side of the column, one
            // collapses and the other still fills the wedge.
            m.Plate({edge(i, from), edge(i, to), edge(i + 1, to)}, color).At(0, 0, z);
            m.Plate({edge(i, from), edge(i + 1, to), edge(i + 1, from)}, color).At(0, 0, z);
        }
    }
}

void Bury(BuildingSite& site, const engine::MeshPtr& mesh, Vector2 at, float roll, float z = kCutZ + 0.02f) {
    site.Chunk({at, z}, Coat::Underground).Add(*mesh).Turn(0, 0, roll).At({at, z});
}

// The area must be more than two margins wide and high, or the ranges turn round. Braces evaluate
// from left to right, so x draws its random number before y.
Vector2 PointIn(BuildingSite& site, const Rect& area, float margin) {
    return Vector2{site.Random(area.min.x + margin, area.max.x - margin),
                   site.Random(area.min.y + margin, area.max.y - margin)};
}

/// Flat specks, and in the cut now and then a stone that stands out.
void AddGrit(BuildingSite& site, const Rect& area, float z, float shade) {
    const int count = engine::RoundToInt(area.Width() * area.Height() * 1.3f);
    for (int i = 0; i < count; ++i) {
        const Vector2 at = PointIn(site, area, 0.3f);
        const Color soil = SoilAt(site.layout, at).Shaded(shade);
        const float size = site.Random(0.05f, 0.14f);
        MeshBuilder& m = site.Chunk({at, z}, Coat::Underground);
        // In the cut, i = 0, 7, 14 and so on become stones. The back walls lie at a smaller z and
        // get specks only.
        if (i % 7 != 0 || z < kCutZ) {
            m.Disc(size, soil.Shaded(i % 2 == 0 ? 0.82f : 1.16f), 5).Scale(1.5f, 1, 1).At({at, z + 0.01f});
            continue;
        }
        const Color stone = engine::Lerp(soil, site.layout.rock.Shaded(shade), 0.7f);
        m.Dome(size * 2.2f, stone, 6).Roughen(size * 0.35f, i).Turn(90).Scale(1.25f, 0.9f, 0.6f).At({at, z});
    }
}

/// Solid ground, cut open.
void AddSoil(BuildingSite& site, const Rect& area) {
    AddStrata(site, area, kCutZ, 1);
    AddGrit(site, area, kCutZ, 1);
    // Drawn only at its front face, but as a floor it is as deep as the tunnel, from z 10.747 to
    // 12.147.
    site.AddFloor({{area.min, kTunnelBackZ}, {area.max, kCutZ}});
}

/// The back wall of a shaft or of the tunnel.
void AddHollow(BuildingSite& site, const Rect& area) {
    AddStrata(site, area, kTunnelBackZ, kHollowShade);
    AddGrit(site, area, kTunnelBackZ, kHollowShade);
    // Stands behind the drawn wall. The cap at -0.5 keeps a shaft's obstacle below the cell's
    // floor; the tunnel's, with its top at -3.85, is unaffected.
    site.AddObstacle({{area.min, kTunnelBackZ - 0.5f}, {area.max.x, std::min(area.max.y, -0.5f), kTunnelBackZ}});
}

/// A darker, ragged margin where the soil ends at a hollow, which lies to the left on the way from `from` to `to`.
void AddRim(BuildingSite& site, Vector2 from, Vector2 to) {
    const int count = engine::CeilToInt(engine::Distance(from, to) / 0.4f);
    const Vector2 step = (to - from) / static_cast<float>(count);
    // Points away from the hollow, into the soil. Going up the +X side of a shaft, step is (0, +)
    // and this is (1, 0). Left is meant with +X to the right, so on the screen it is mirrored.
    const Vector2 inwards = engine::Normalized(Vector2(step.y, -step.x));
    float last = 0.12f;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = from + step * static_cast<float>(i), b = a + step;
        const float next = site.Random(0.05f, 0.26f);
        // Lies 0.015 before the cut: over the strata and the specks at 0.01, but under roots at
        // 0.02.
        site.Chunk({a, kCutZ}, Coat::Underground)
            .Plate({a, b, b + inwards * next, a + inwards * last}, SoilAt(site.layout, a).Shaded(0.72f))
            .At(0, 0, kCutZ + 0.015f);
        // The next piece starts as wide as this one ends, so the ragged edge has no breaks.
        last = next;
    }
}

void AddLantern(BuildingSite& site, float x) {
    // Prop, hook and glow sit 0.07, 0.16 and 0.28 before the back wall, each in front of the last.
    const Vector3 hook(x, kTunnelCeilingY - 0.15f, kTunnelBackZ + 0.16f);
    site.Put(props::PitProp(1.7f, kTunnelHeight - 0.1f), {{x, kTunnelFloorY, kTunnelBackZ + 0.07f}}, Coat::Underground);
    site.Put(props::Lantern(), {hook}, Coat::Underground);
    site.Chunk(hook, Coat::Glow)
        .Add(*props::LightPool(1.5f, Color::Hex(0x96641E)))
        .Turn(90)
        .At(hook + Vector3(0, -0.45f, 0.12f));
}

void AddShaft(BuildingSite& site, int cell) {
    const float x = ShaftX(cell);
    AddHollow(site, {{x - kShaftWidth / 2, kTunnelCeilingY}, {x + kShaftWidth / 2, 0}});
    AddRim(site, {x + kShaftWidth / 2, kTunnelCeilingY}, {x + kShaftWidth / 2, 0});
    AddRim(site, {x - kShaftWidth / 2, 0}, {x - kShaftWidth / 2, kTunnelCeilingY});
    // The sides are only seen from the cell.
    site.Chunk({x, 0, kDigZ}, Coat::Underground)
        .Rectangle(kShaftWidth, -kTunnelCeilingY, site.layout.strata.front().Shaded(0.6f))
        .Gradient(kInk)
        .Turn(0, -90)
        .At(kShaftWidth / 2, kTunnelCeilingY / 2, 0)
        .MirrorX()
        .At(x, 0, kDigZ);
}

/// The soil over the tunnel from one shaft to the next, under its slab or turf.
void AddOverburden(BuildingSite& site, float minX, float maxX) {
    AddSoil(site, {{minX, kTunnelCeilingY}, {maxX, 0}});
    // Called for the land, the yard and the land again, with ends that cross where a stretch has
    // none of that ground. Between shafts 0 and 1, from -8.1 to -0.7, only the concrete is drawn.
    const auto cap = [&](float from, float to, Color color) {
        if (from >= to) return;
        site.Block({{from, -kSlabThickness, kCutZ}, {to, -0.005f, kCutZ + 0.06f}}, color, Coat::Underground);
    };
    cap(minX, std::min(maxX, kYardMinX), site.layout.land.Shaded(0.8f));
    cap(std::max(minX, kYardMinX), std::min(maxX, kYardMaxX), kConcreteDark);
    cap(std::max(minX, kYardMaxX), maxX, site.layout.land.Shaded(0.8f));
    // Roots hang from the underside of the cap and keep 0.6 or more from both ends, clear of the
    // shafts.
    for (float x = minX + 0.7f; x < maxX - 0.6f; x += site.Random(1.6f, 3.2f)) {
        Bury(site, props::Roots(site.Seed()), {x, -kSlabThickness}, 0);
    }
}

/// Something to look at above and below each stretch of the tunnel.
void AddFinds(BuildingSite& site) {
    const std::array finds{props::Skull(), props::FishFossil(), props::Bone(), props::BuriedChest()};
    const engine::MeshPtr crystals = props::Crystals(site.layout.crystal);
    // Runs past the cells at both ends, from x 8.8 to -61.6, so the soil beyond them is not bare.
    for (int i = -1; i <= kCellCount + 1; ++i) {
        const float x = ShaftX(i);
        // With i starting at -1, i + 1 is never negative, which the remainder relies on. Offsets
        // 3, 0 and 2 give three different finds in each stretch: skull, fossil and chest for i =
        // 0.
        const auto find = [&](int offset) { return finds[(i + 1 + offset) % finds.size()]; };
        constexpr float kInFront = kCutZ + 0.15f;
        Bury(site, props::DrainPipe(3.4f, 1.5f, i % 2 == 0 ? kSteel : kRust), {x - 4.4f, -1.75f}, 0, kCutZ + 0.05f);
        Bury(site, find(3), {x - 2.2f, -2.9f}, site.Random(-30, 30), kInFront);
        Bury(site, props::Bone(), {x - 6.6f, -2.8f}, site.Random(-60, 60), kInFront);
        Bury(site, find(0), {x - 1.2f, site.Random(-8.2f, -7.2f)}, site.Random(-25, 25), kInFront);
        Bury(site, find(2), {x - 5.6f, site.Random(-9.5f, -7.5f)}, site.Random(-25, 25), kInFront);
        for (const float along : {0.5f, 3.4f, 7.0f}) {
            Bury(site, crystals, {x - along, site.Random(-11.8f, -9.4f)}, site.Random(-30, 30), kInFront);
        }
    }
}

void AddPipe(BuildingSite& site) {
    const CrawlPipe pipe = Pipe();
    site.Put(props::CrawlPipe(pipe.mouth.x - pipe.end.x), {pipe.mouth}, Coat::Underground);
    // The soil closes over the pipe only to the eye: a crawling body is as tall as a standing one.
    AddStrata(site, {{pipe.end.x, kTunnelFloorY + 2 * props::kCrawlPipeRadius}, {pipe.mouth.x, kTunnelCeilingY}}, kCutZ,
              1);
    // One radius above the floor is the pipe's axis; +X leads back towards the mouth, and +Z
    // towards the camera.
    const Vector3 daylight = pipe.end + Vector3(0.4f, props::kCrawlPipeRadius, 1);
    site.Chunk(daylight, Coat::Glow).Add(*props::LightPool(1.8f, Color::Hex(0xC8D8B0))).Turn(90).At(daylight);
}

engine::MeshRenderer& AddPlug(BuildingSite& site, const Bounds& box) {
    engine::MeshRenderer& plug = site.AddPiece("Plug", props::TunnelPlug(box.Size()), {box.Center()});
    plug.SetMaterial(MakeUndergroundMaterial());
    plug.castShadows = plug.receiveShadows = false;
    // In the plug's own space, which is already at the box's centre; adding the centre here would
    // shift the collider twice.
    AddBoxCollider(plug.GetObject(), Bounds::Around(engine::kZero, box.Size()));
    return plug;
}

}  // namespace

void BuildUnderground(BuildingSite& site, PrisonScenery& scenery) {
    const float startX = ShaftX(0) + kShaftWidth / 2, endX = Pipe().end.x;
    // Soil goes round the hollow: below it, then at either end. The strata depend only on x and y,
    // so the separate pieces meet without a step.
    AddSoil(site, {{kLand.min.x, kBottomY}, {kLand.max.x, kTunnelFloorY}});
    AddSoil(site, {{startX, kTunnelFloorY}, {kLand.max.x, kTunnelCeilingY}});
    AddSoil(site, {{kLand.min.x, kTunnelFloorY}, {endX, kTunnelCeilingY}});
    AddHollow(site, {{endX, kTunnelFloorY}, {startX, kTunnelCeilingY}});
    site.Block({{endX, kTunnelFloorY - 0.1f, kTunnelBackZ}, {startX, kTunnelFloorY, kCutZ + 0.03f}},
               SoilAt(site.layout, {0, kTunnelFloorY}).Shaded(0.75f), Coat::Underground);

    // Starts at the underside of the floor slab, which stands out 0.03 from the cut and would hide
    // a rim drawn higher.
    AddRim(site, {endX, kTunnelFloorY - 0.1f}, {startX, kTunnelFloorY - 0.1f});
    AddRim(site, {startX, kTunnelFloorY}, {startX, kTunnelCeilingY});

    AddOverburden(site, startX, kLand.max.x);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const bool isLast = cell + 1 == kCellCount;
        AddShaft(site, cell);
        // Reaches to the next shaft, or to the edge of the land after the last. For cell 1 that is
        // from -16.9 to -9.5.
        AddOverburden(site, isLast ? kLand.min.x : ShaftX(cell + 1) + kShaftWidth / 2, ShaftX(cell) - kShaftWidth / 2);
        // Runs towards -X, so the margin falls above the ceiling. After the last shaft it stops at
        // the pipe's mouth, where AddPipe closes the soil.
        AddRim(site, {ShaftX(cell) - kShaftWidth / 2, kTunnelCeilingY},
               {isLast ? Pipe().mouth.x : ShaftX(cell + 1) + kShaftWidth / 2, kTunnelCeilingY});
        AddLantern(site, ShaftX(cell) - 2.9f);
        AddLantern(site, ShaftX(cell) - 6.5f);
        if (cell > 0) scenery.cells.at(cell).plug = AddPlug(site, CellAt(cell).plug);
    }
    AddPipe(site);
    AddFinds(site);
}

}  // namespace content
