#pragma once

namespace content {

struct DigLevel;

/// The controller and its clock. The later steps fill in the controller's cells, guards and tunnel.
void AddLevelControl(DigLevel& dig);

/// The scenery that follows the game: the lamps by night, and the foreground that goes while the player digs.
void AddEnvironment(DigLevel& dig);

/// The mining screen, the day panel and the map.
void AddDigScreens(DigLevel& dig);

}  // namespace content
