#pragma once

#include "engine/world/component.h"

namespace game {

/// Places the player when a level starts.
class PlayerSpawnPointController : public engine::Component {
public:
    /// Asks the current level to remember where the player stands.
    inline static engine::Event<> SaveLastPosition;
    /// The next level starts at its point for a fresh unlock.
    inline static bool levelUnlockedPositionSet = false;
};

}  // namespace game
