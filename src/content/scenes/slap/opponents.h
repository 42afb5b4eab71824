#pragma once

#include <string>

#include "engine/data/ordered_map.h"
#include "idle/appearance/appearance_attribute_group.h"

namespace content {

/// Every named opponent of the shipped leagues with a look of his own, by his name in the league.
const engine::OrderedMap<std::string, engine::Ref<game::AppearanceAttributeGroup>>& OpponentLooks();

}  // namespace content
