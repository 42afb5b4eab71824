#pragma once

#include <vector>

#include "idle/economy/building_item.h"
#include "idle/economy/character_item.h"

/// What the inventory keeps records of. A building that is not listed here comes back from its save without a price.
namespace content::definitions {

game::PlayerItem& Player();
game::WorkerItem& Worker();

std::vector<engine::Ref<game::CharacterItem>> Characters();
/// With their dependency items.
std::vector<engine::Ref<game::BuildingItem>> Buildings();

}  // namespace content::definitions
