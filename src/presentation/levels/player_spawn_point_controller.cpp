/*
 * Warps the player to where a level should begin, once, as it starts. A position saved by
 * `TrySaveLastPosition` comes first, then the point for a fresh unlock, then the change point that
 * leads back to the level come from. The flags and the saved position are static, so what one
 * level sets is still there for the next level's controller to use up.
 */
#include "presentation/levels/player_spawn_point_controller.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/levels/level_references.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/levels/map_change_point.h"
#include "prison/player/player_brain.h"

namespace game {

void PlayerSpawnPointController::WarpPlayer(engine::Vector3 position) {
    LevelReferences::Instance()->playerAgent->Warp(position);
    onPlayerLevelPositionSet.Raise();
}

void PlayerSpawnPointController::SetPlayerSpawnPosition(SceneType sceneType) {
    // Reading the flag clears it, so a saved position serves for one start.
    if (std::exchange(useLastPosition, false)) return WarpPlayer(lastPosition);
    if (levelUnlockedPositionSet) {
        WarpPlayer(levelUnlockedPoint->Position());
        levelUnlockedPositionSet = false;
        return;
    }
    if (sceneType == SceneType::Quest) sceneType = targetType;
    // The first match wins. Without one the player stays put and the event is not raised.
    for (const engine::Ref<MapChangePoint>& point : mapChangePoints) {
        if (point->sceneType == sceneType) return WarpPlayer(point->GetTransform().Position());
    }
}

void PlayerSpawnPointController::TrySaveLastPosition() {
    const engine::Ref<LevelReferences> level = LevelReferences::Instance();
    if (levelUnlockedPositionSet || level->playerBrain->PlayerRoomState() != RoomPartType::Outside) return;
    lastPosition = level->playerTransform->Position();
    useLastPosition = true;
}

void PlayerSpawnPointController::OnStart() {
    const SceneType last = SceneLoader::LastSceneType();
    SetPlayerSpawnPosition(loadSceneType && last == mainSceneType ? targetType : last);
    LevelReferences::Instance()->playerBrain->SetRoom(RoomPartType::Outside);
}

}  // namespace game
