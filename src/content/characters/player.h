#pragma once

#include "content/scenes/level.h"
#include "prison/player/player_brain.h"

namespace content {

/// The id of the areas in which the player crawls.
inline constexpr char kCrawlAreaId[] = "crawl";

/// The navigation area that bars the player and nobody else.
inline constexpr char kNoPlayerArea[] = "NoPlayer";

/// The player as every level has him, entered in the level's references. Its object is named "Player".
game::PlayerBrain& AddPlayer(Level& level, engine::Vector3 position, float yaw = 0);

}  // namespace content
