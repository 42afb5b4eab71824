#pragma once

namespace content {

struct DigLevel;

/// The player, with what only the prisons need: digging, climbing, fighting and crawling.
void AddDigPlayer(DigLevel& dig);

}  // namespace content
