#pragma once

#include "foundation/core/singleton.h"

namespace game {

/// Runs the fights for the cells of a level.
class FightManager : public KelvoStudio::Singleton<FightManager> {
public:
    /// The night was about to end when the player came up, so day comes with the end of the fight.
    bool setDayOnEnd = false;
    bool isPlayerLostEnough = false;
};

}  // namespace game
