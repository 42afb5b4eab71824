// The land around the prison: enough of it that no camera sees its end.

#include "content/art/palette.h"
#include "content/art/props/nature_props.h"
#include "content/scenes/prison/building_site.h"

namespace content {
namespace {

using namespace palette;
using namespace plan;

constexpr float kRoadWidth = 4.2f;

// Paves the land in rectangles that meet without overlapping, and leaves out the prison between
// kYardMinX and kYardMaxX, from the building's back to the yard's front.
void AddLand(BuildingSite& site) {
    const auto pave = [&](float minX, float maxX, float minZ, float maxZ, Color color) {
        site.Pave({{minX, 0, minZ}, {maxX, 0, maxZ}}, 4.4f, [&](Vector3) { return color; });
    };
    const Color land = site.layout.land;
    const float roadBack = kRoadZ - kRoadWidth / 2, roadFront = kRoadZ + kRoadWidth / 2;
    pave(kLand.min.x, kLand.max.x, kLand.min.z, kBuildingBackZ, land);
    for (const auto& [minX, maxX] : {std::pair(kLand.min.x, kYardMinX), std::pair(kYardMaxX, kLand.max.x)}) {
        // Split at the cut so that a tile's edge falls on it. A tile is filed whole by its middle,
        // and one that reached across would be missing from, or stick out of, one side.
        pave(minX, maxX, kBuildingBackZ, kCutZ, land);
        pave(minX, maxX, kCutZ, kYardFrontZ, land);
    }
    pave(kLand.min.x, kYardMaxX - kGateWidth, kYardFrontZ, roadBack, land);
    // The drive from the gate to the road, at the yard's end with the larger x.
    pave(kYardMaxX - kGateWidth, kYardMaxX, kYardFrontZ, roadBack, kAsphalt);
    pave(kYardMaxX, kLand.max.x, kYardFrontZ, roadBack, land);
    pave(kLand.min.x, kLand.max.x, roadBack, roadFront, kAsphalt);
    pave(kLand.min.x, kLand.max.x, roadFront, kLand.max.z, land);
    // Dashes of 1.3 every 2.6, so as much gap as paint, lifted 0.01 above the asphalt.
    for (float x = kLand.min.x + 1; x < kLand.max.x; x += 2.6f) {
        const Vector3 dash(x, 0.01f, kRoadZ);
        site.Chunk(dash, Coat::Ground).Rectangle(1.3f, 0.16f, kCream).Turn(-90).At(dash);
    }
}

// Plant picks evenly from this list, so a kind that is listed twice comes up twice as often:
// outside the desert four in six are trees.
std::vector<engine::MeshPtr> Plants(const PrisonLayout& layout) {
    if (layout.climate == Climate::Desert) {
        return {props::Cactus(layout.foliage), props::Cactus(layout.foliage.Shaded(0.85f)),
                props::Rock(1.0f, layout.rock, 1), props::Rock(0.5f, layout.rock, 2),
                props::Bush(kRoot.Shaded(0.8f), 3)};
    }
    return {props::LeafyTree(layout.foliage, 1), props::LeafyTree(layout.land.Shaded(0.85f), 2),
            props::Pine(layout.foliage),         props::Pine(layout.foliage.Shaded(0.85f)),
            props::Bush(layout.foliage, 3),      props::Rock(0.5f, layout.rock, 4)};
}

/// One plant to each square of a loose grid.
void Plant(BuildingSite& site, const std::vector<engine::MeshPtr>& plants, const Bounds& area) {
    // With shifts of up to 0.9 across and 0.8 in depth, neighbours in a line still keep 1.3 and
    // 1.5 between their middles.
    constexpr float kSpacing = 3.1f;
    for (float x = area.min.x; x <= area.max.x; x += kSpacing) {
        // The far edge counts too: from -6.5 to 0 there are rows at -6.5, -3.4 and -0.3. The
        // shifts can carry a plant a little outside the area.
        for (float z = area.min.z; z <= area.max.z; z += kSpacing) {
            // Braces fix the order in which the three random numbers are drawn. In a plain call
            // the compiler could choose it, and the same prison might differ between builds.
            const Place place{Vector3{x + site.Random(-0.9f, 0.9f), 0, z + site.Random(-0.8f, 0.8f)},
                              site.Random(-40, 40)};
            const float scale = site.Random(0.85f, 1.25f);
            site.Put(plants[site.Seed() % plants.size()], place, Coat::Solid, scale);
        }
    }
}

/// Small things along the strip between the fence and the road.
void AddVerge(BuildingSite& site) {
    const PrisonLayout& layout = site.layout;
    const bool isDesert = layout.climate == Climate::Desert;
    // Each mesh is made once here and merged into the chunks as often as it is picked.
    const std::array growth{props::GrassTuft(layout.foliage),
                            isDesert ? props::Rock(0.2f, layout.rock, 1) : props::Flower(kWhite), props::Flower(kPink),
                            isDesert ? props::GrassTuft(kWoodDark) : props::GrassTuft(layout.foliage.Shaded(1.2f))};
    // Random steps instead of a grid, and an end before the drive, so that nothing grows on the
    // asphalt.
    for (float x = kYardMinX - 4; x < kYardMaxX - kGateWidth; x += site.Random(0.3f, 0.9f)) {
        const Vector3 at(x, 0, kYardFrontZ + site.Random(0.4f, 1.2f));
        site.Put(growth[site.Seed() % growth.size()], {at}, Coat::Clutter);
    }
}

void AddStars(BuildingSite& site) {
    for (float x = kLand.min.x; x < kLand.max.x; x += 0.45f) {
        // Further back than the land's edge, so that the hills stand in front of them.
        const Vector3 at(x, site.Random(0.5f, 4), kLand.min.z - 6);
        site.Chunk(at, Coat::NightGlow).Disc(site.Random(0.03f, 0.07f), kCream, 4).At(at);
    }
}

/// The skyline behind the cut-away.
void AddHills(BuildingSite& site) {
    const bool isDesert = site.layout.climate == Climate::Desert;
    // Hills 7 apart with a radius of 5.5 run into each other and make one ridge.
    for (float x = kLand.min.x; x < kLand.max.x; x += 7) {
        const Vector3 foot(x, 0, kLand.min.z + site.Random(0, 2));
        const float height = site.Random(1.4f, 2.8f);
        const Color color = (isDesert ? site.layout.rock : site.layout.foliage).Shaded(site.Random(0.85f, 1.1f));
        // Roughening moves the rim up and down, so the hill is set on the ground afterwards and
        // then sunk by 0.6 to bury its uneven foot.
        site.Chunk(foot, Coat::Ground)
            .Cone(5.5f, height, color, 7, isDesert ? 3 : 1.2f)
            .Roughen(0.3f, site.Seed())
            .Grounded()
            .At(foot - Vector3(0, 0.6f, 0));
    }
}

}  // namespace

// The steps share the site's random numbers: swapping two of them, or adding a plant early on,
// moves what comes later.
void BuildCountryside(BuildingSite& site) {
    AddLand(site);
    AddVerge(site);
    AddStars(site);
    AddHills(site);
    const std::vector<engine::MeshPtr> plants = Plants(site.layout);
    Plant(site, plants, {{-70, 0, -6.5f}, {20, 0, 0}});
    Plant(site, plants, {{-56, 0, 34.6f}, {18, 0, 38}});
    // Wide enough for two lines of plants, at 4.5 and 7.6 from the yard's edge.
    Plant(site, plants, {{kYardMaxX + 4.5f, 0, 3}, {kYardMaxX + 8, 0, 25}});
    Plant(site, plants, {{kYardMinX - 7.7f, 0, 15}, {kYardMinX - 4.5f, 0, 25}});
    Plant(site, plants, {{-70, 0, 5.5f}, {kYardMinX - 2, 0, 9}});
}

}  // namespace content
