#pragma once

#include <string>

#include "content/scenes/dig/tunnel_layout.h"
#include "digging/blocks/block_data.h"

/// The block data of a tunnel: one asset for each kind in each area, since health rises from area to area.
namespace content::block_kinds {

game::BlockData& Plain(const TunnelLayout& layout, const std::string& kindId, int area);
/// Stands in for a plain kind until its money is won. Only a cage's main block shows the cage.
game::BlockData& Cage(const TunnelLayout& layout, game::BlockData& plain, int area, bool isMain);

}  // namespace content::block_kinds
