#pragma once

namespace game {

/// Where in the prison the player stands: outside the cells, in one, or in its shaft.
enum class RoomPartType { Outside, Room, Mine };

}  // namespace game
