#pragma once

#include "engine/math/math.h"
#include "foundation/levels/level_extensions.h"

namespace game::LevelEconomyManager {

/// Amounts double once the second dig level is unlocked.
inline int GetLevelEconomy(int value) {
    return LevelExtensions::IsUnlocked(SceneType::Dig2) ? engine::TruncateToInt(2.0 * value) : value;
}

}  // namespace game::LevelEconomyManager
