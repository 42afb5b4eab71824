#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/art/block_art.h"
#include "engine/data/ordered_map.h"

namespace engine {
class FieldList;
}

namespace content {

struct BlockKind {
    block_art::Pattern pattern = block_art::Pattern::Earth;
    engine::Color color, accent;
    /// Its health, as a multiple of its area's.
    float hardness = 1;
    std::string sound;
    /// It cracks again and again instead of crumbling.
    bool progressive = false;

    void Fields(engine::FieldList& f);
};

/// The blocks from one shaft to the top of the next. A *slot* is a block's position in that order, from 0.
struct TunnelArea {
    /// Of a block of hardness 1. A stage without a wall should cost less than the power that the player has by then.
    int health = 0;
    /// The kinds of each stage's blocks.
    std::vector<std::vector<std::string>> stages;
    /// The number of nuggets, by slot. A block with a nugget or a key cannot hold a gem.
    engine::OrderedMap<int, int> gold;
    std::vector<int> keys;
    /// The slots that a cage stands in until it is broken: neighbours of one stage, about 1.3 long together.
    std::vector<int> cage;
    /// The worth of each diamond in the cell that the area leads to.
    int diamondValue = 1;

    void Fields(engine::FieldList& f);
};

/// What a prison's tunnel is made of. The blocks' places are in floor_plan.h. The prices of the walls and the
/// contents of the cages are in the remote configuration, under <name>_wall_<area> and <name>_cage_<area>.
struct TunnelLayout {
    /// The kind that offers to break for a price.
    static constexpr char kWall[] = "wall";

    std::string name;
    engine::OrderedMap<std::string, BlockKind> kinds;
    std::vector<TunnelArea> areas;

    /// Throws when there is no such kind.
    const BlockKind& Kind(const std::string& id) const;
    void Fields(engine::FieldList& f);
};

/// Reads assets/levels/<level>_tunnel.json: "dig" or "dig2".
TunnelLayout LoadTunnelLayout(std::string_view level);

}  // namespace content
