/*
 * Carries the player from a finished crawl to the next scene in two steps, each set off by a
 * static event. The end of the crawl unlocks the level and announces it; the map's hiding starts
 * the fade and the zoom. Both subscriptions last only while the component is enabled.
 */
#include "prison/escape/dig_level_transition_handler.h"

#include "digging/level/map_selector.h"
#include "foundation/levels/level_unlock_state_handler.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/camera/mining_camera_controller.h"
#include "prison/player/crawling_handler.h"

namespace game {

void DigLevelTransitionHandler::OnEnable() {
    CrawlingHandler::OnPipelineCompleted.Add(this, &DigLevelTransitionHandler::OnPipelineCompleted);
    MapSelector::OnWillHide.Add(this, &DigLevelTransitionHandler::PlayCameraAnim);
}

void DigLevelTransitionHandler::OnDisable() {
    CrawlingHandler::OnPipelineCompleted.RemoveAll(this);
    MapSelector::OnWillHide.RemoveAll(this);
}

void DigLevelTransitionHandler::OnPipelineCompleted() {
    LevelUnlockStateHandler::UnlockLevel(loadSceneType);
    gameStateInvoker->SetActiveState(true);
    // Raised last, so that listeners find the level unlocked and the state active.
    OnTransitionStart.Raise();
}

void DigLevelTransitionHandler::PlayCameraAnim() {
    // Dropped at once, so that another hiding of the map can't start a second scene change.
    MapSelector::OnWillHide.RemoveAll(this);
    const CustomSettings& settings = GameSettings::Current()->customSettings;
    SceneLoader::Instance()->BlinkToScene(loadSceneType, settings.sceneFadeDuration);
    miningCameraController->SetOrthoTween(settings.orthoValue, settings.orthoDuration);
    // Or the player's stamina would go on setting the zoom.
    miningCameraController->SetEnabled(false);
}

}  // namespace game
