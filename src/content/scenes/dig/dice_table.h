#pragma once

namespace content {

struct DigLevel;

/// The table that springs up between the player and an inmate for a game of dice, with its two dice.
void AddDiceTable(DigLevel& dig);

}  // namespace content
