#pragma once

namespace content {

struct DigLevel;

/// The rats in the tunnel's blocks, the player's fright at them, and the rat that lives in the corridor.
void AddRats(DigLevel& dig);

}  // namespace content
