/*
 * Sets static flags and then unlocks the level, in that order, so that listeners called during the
 * unlock already see them. The flags are set for a repeated unlock too.
 */
#include "foundation/levels/level_unlock_state_handler.h"

#include "firstplay/tutorials/quest_camera_show_handler.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/levels/player_spawn_point_controller.h"

namespace game {

void LevelUnlockStateHandler::UnlockLevel(SceneType sceneType) {
    PlayerSpawnPointController::levelUnlockedPositionSet = true;
    QuestCameraShowHandler::ShowRoomSet = true;
    LevelUnlockedState = true;
    SceneLoader::Instance()->LevelUnlocker().UnlockLevel(sceneType);
}

}  // namespace game
