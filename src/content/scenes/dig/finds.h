#pragma once

namespace content {

struct DigLevel;

/// The keeping of found gems. The blocks place the gems themselves.
void AddGems(DigLevel& dig);
/// The gem collection with its button, and the offer of boosts. It needs the mining screen.
void AddFindScreens(DigLevel& dig);

}  // namespace content
