#pragma once

namespace content {

struct DigLevel;

/// Gives every cell its inmate. The one in the player's own cell is removed as the level starts.
void AddInmates(DigLevel& dig);
/// The fight manager, and the effects around a fight.
void AddFights(DigLevel& dig);

}  // namespace content
