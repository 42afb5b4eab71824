#pragma once

namespace game {
class RoomDiceRoller;
}

namespace content {

struct DigLevel;

/// The table that springs up between the player and an inmate for a game of dice, with its two dice.
game::RoomDiceRoller& AddDiceTable(DigLevel& dig);
/// The board on the level's screen that says who won a throw, and by which faces. After the level's screen is made.
void AddDiceResult(DigLevel& dig, game::RoomDiceRoller& game);

}  // namespace content
