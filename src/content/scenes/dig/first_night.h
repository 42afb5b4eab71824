#pragma once

namespace content {

struct DigLevel;

/// The arrows and camera shows, the quests' shows and, in the first prison, the tutorial and the cut-scene before it.
void AddGuidance(DigLevel& dig);

/// The van that brings the player to the first prison.
void AddArrival(DigLevel& dig);

}  // namespace content
