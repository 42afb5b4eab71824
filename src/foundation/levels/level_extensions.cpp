/*
 * Answers questions about level progress by asking the scene loader's unlocker anew at each call,
 * so an unlock shows at once and nothing is cached here.
 */
#include "foundation/levels/level_extensions.h"

#include <algorithm>

#include "digging/level/level_data_helper.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/scenes/scene_loader.h"

namespace game {
namespace LevelExtensions {

bool IsUnlocked(SceneType sceneType) { return SceneLoader::Instance()->LevelUnlocker().IsLevelUnlocked(sceneType); }

bool IsActive(const std::vector<SceneType>& unlocked, const std::vector<SceneType>& locked) {
    // Empty lists set no condition: with both empty the rule holds.
    return std::ranges::all_of(unlocked, IsUnlocked) && std::ranges::none_of(locked, IsUnlocked);
}

bool IsActive(const SceneTypeStateContainer& container) { return IsActive(container.unlocked, container.locked); }

SceneType ToRelatedLevel(SceneType sceneType) {
    // With Dig2 unlocked, Dig becomes Dig2; before that it stays Dig. Other scene types pass
    // through unchanged.
    return sceneType == SceneType::Dig && IsUnlocked(SceneType::Dig2) ? SceneType::Dig2 : sceneType;
}

game::IdleLevelData& IdleLevelData(SceneType sceneType) { return LevelDataHelper::GetIdleLevelData(sceneType); }

}  // namespace LevelExtensions

int LevelIndexHandler::LevelIndex() { return LevelExtensions::IsUnlocked(SceneType::Dig2) ? 1 : 0; }

}  // namespace game
