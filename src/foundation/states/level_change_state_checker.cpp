/*
 * Clears flags through GameStateManager when SceneLoader announces a scene change, but only while
 * this component is enabled, as the subscription is added and removed with it.
 */
#include "foundation/states/level_change_state_checker.h"

#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_manager.h"

namespace game {

void LevelChangeStateChecker::OnEnable() {
    SceneLoader::OnSceneWillChange.Add(this, &LevelChangeStateChecker::OnSceneWillChange);
}

void LevelChangeStateChecker::OnDisable() {
    SceneLoader::OnSceneWillChange.Remove(this, &LevelChangeStateChecker::OnSceneWillChange);
}

void LevelChangeStateChecker::OnSceneWillChange() { GameStateManager::Instance()->ClearStates(); }

}  // namespace game
