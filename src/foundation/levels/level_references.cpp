/*
 * Takes a level through its life. The start marks it loaded, switches on its scene state and, once
 * the splash has finished, its ready state. A coming scene change or the level's destruction
 * clears the ready state again.
 */
#include "foundation/levels/level_references.h"

#include "foundation/levels/level_unlock_state_handler.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/splash_canvas.h"
#include "foundation/states/game_state_invoker.h"

namespace game {

void LevelReferences::OnEnable() { SceneLoader::OnSceneWillChange.Add(this, &LevelReferences::ClearLevelReady); }
void LevelReferences::OnDisable() { SceneLoader::OnSceneWillChange.Remove(this, &LevelReferences::ClearLevelReady); }

void LevelReferences::OnStart() {
    SceneLoader::SetIsLevelLoaded(true);
    sceneInvoker->SetActiveState(true);

    if (SplashCanvas::IsLoadingFinished()) {
        levelReadyInvoker->SetActiveState(true);
    } else {
        SplashCanvas::OnLoadingFinished.Add(this, &LevelReferences::OnSceneLoadingFinished);
    }

    // Reads and clears the flag in one step, so one unlock is announced by a single level start,
    // ahead of that level's OnSceneStart.
    if (std::exchange(LevelUnlockStateHandler::LevelUnlockedState, false)) OnLevelUnlockSuccess.Raise();
    SceneLoader::OnSceneStart.Raise(sceneType);
}

void LevelReferences::OnDestroy() {
    SplashCanvas::OnLoadingFinished.Remove(this, &LevelReferences::OnSceneLoadingFinished);
    SceneLoader::SetIsLevelLoaded(false);
    ClearLevelReady();
}

void LevelReferences::OnSceneLoadingFinished() {
    SplashCanvas::OnLoadingFinished.Remove(this, &LevelReferences::OnSceneLoadingFinished);
    levelReadyInvoker->SetActiveState(true);
}

void LevelReferences::ClearLevelReady() {
    // OnDestroy also comes through here, when the invoker may already be gone.
    if (levelReadyInvoker) levelReadyInvoker->SetActiveState(false);
}

}  // namespace game
