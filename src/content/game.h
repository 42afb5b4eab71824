#pragma once

namespace content {

/// The scene that a run begins with.
inline constexpr char kFirstScene[] = "Boot";

/// Gives the current world the game's assets, scenes and load-time set-up. Boot it into kFirstScene afterwards.
void InstallGame();

}  // namespace content
