#pragma once

#include "digging/gems/gem_data.h"

namespace content {

/// Puts the collectible gems and their world object into the game's settings. The remote configuration's
/// "gemstone_collection" says which block hides which.
const std::vector<engine::Ref<game::GemData>>& DefineGems();

}  // namespace content
