#pragma once

namespace game {
struct RoomDataCollection;
}

namespace content {

struct DigLevel;

/// The six cells, empty. The later steps give them their ladders, entry blocks, diamonds, spots and inmates.
void AddCells(DigLevel& dig);

/// The cells' fighters, for when the remote configuration has none.
game::RoomDataCollection LoadRoomData();

}  // namespace content
