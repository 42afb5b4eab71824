/*
 * Looks up a level's record by scene type in the singleton's authored map; at() throws for a type
 * without one.
 */
#include "digging/level/level_data_helper.h"

#include "foundation/scenes/scene_loader.h"

namespace game {

IdleLevelData& LevelDataHelper::GetIdleLevelData(SceneType sceneType) {
    return *Instance()->levelDataPair->levelDataDictionary.at(sceneType);
}

IdleLevelData& LevelDataHelper::CurrentLevelData() { return GetIdleLevelData(SceneLoader::CurrentSceneType()); }

}  // namespace game
