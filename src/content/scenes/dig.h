#pragma once

namespace content {

struct Level;

/// Either of the two prisons; the level's type tells which.
void FurnishDig(Level& level);

}  // namespace content
