#pragma once

#include <vector>

#include "foundation/scenes/scene_type.h"

namespace game {

class IdleLevelData;

/// A rule over unlocks: these levels are unlocked, and those are still locked.
struct SceneTypeStateContainer {
    std::vector<SceneType> unlocked;
    std::vector<SceneType> locked;
};

namespace LevelExtensions {

bool IsUnlocked(SceneType sceneType);
bool IsActive(const std::vector<SceneType>& unlocked, const std::vector<SceneType>& locked);
bool IsActive(const SceneTypeStateContainer& container);
/// Dig stands for whichever dig level the player has reached.
SceneType ToRelatedLevel(SceneType sceneType);
game::IdleLevelData& IdleLevelData(SceneType sceneType);

}  // namespace LevelExtensions

namespace LevelIndexHandler {
/// Which dig level the player has reached, from 0.
int LevelIndex();
}  // namespace LevelIndexHandler

}  // namespace game
