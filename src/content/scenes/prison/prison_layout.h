#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {
class FieldList;
}

namespace content {

/// What the strip of yard in front of a cell is for.
enum class YardZone { MopFloor, Tables, Court, Weights, Garden, Lounge };

enum class Climate { Woodland, Desert };

/// What sets one prison apart from another. The measures that all share are in floor_plan.h.
struct PrisonLayout {
    Climate climate = Climate::Woodland;
    /// One for each cell but the first, which always has the mop floor.
    std::vector<YardZone> yardZones;

    engine::Color wall, trim, roof, bars;
    engine::Color cellFloor, corridor, yard, court;
    engine::Color land, foliage, rock, crystal;
    /// The layers of the soil, from the top down.
    std::vector<engine::Color> strata;

    YardZone ZoneAt(int cell) const { return cell == 0 ? YardZone::MopFloor : yardZones.at(cell - 1); }
    void Fields(engine::FieldList& f);
};

/// Reads assets/levels/<level>_layout.json: "dig" or "dig2".
PrisonLayout LoadPrisonLayout(std::string_view level);

}  // namespace content
