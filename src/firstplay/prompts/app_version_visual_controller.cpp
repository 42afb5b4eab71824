/*
 * Compares the announced versions with the installed one when a level has started, and shows the
 * panel that fits. A saved flag links the runs: asking for an update sets it, and a later run that
 * finds nothing newer clears it and shows the updated panel. The flag has to be loaded and the
 * panel handler initialised before ShowVisuals runs.
 */
#include "firstplay/prompts/app_version_visual_controller.h"

#include "engine/storage/save_store.h"
#include "firstplay/prompts/app_version_panel_handler.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"

namespace game {

void AppVersionVisualController::OnStart() {
    // With the section off or no versions announced, this start reads nothing, and a saved flag
    // waits for a later run.
    if (!RemoteManager::Config().appVersionData.Enabled()) return;
    LoadData();
    panelHandler->Init();
    if (SceneLoader::IsLevelLoaded()) return ShowVisuals();
    SceneLoader::OnSceneStart.Add(this, &AppVersionVisualController::OnSceneStart);
}

void AppVersionVisualController::OnDestroy() {
    SceneLoader::OnSceneStart.Remove(this, &AppVersionVisualController::OnSceneStart);
}

void AppVersionVisualController::OnSceneStart(SceneType) {
    // Removed at the first scene start, so later levels in the same run do not ask again.
    SceneLoader::OnSceneStart.Remove(this, &AppVersionVisualController::OnSceneStart);
    ShowVisuals();
}

void AppVersionVisualController::ShowVisuals() {
    const AppVersionData& data = RemoteManager::Config().appVersionData;
    const AppUpdateType type = CheckVersion(data.UpdateData()).type;
    panelHandler->LoadVisuals(type, data);

    // No newer version any more after the panel asked for one: the player has updated.
    if (type == AppUpdateType::None && _panelShowed) {
        // Cleared and saved before the panel shows, so the next start does not show it again.
        SetPanelShowed(false);
        panelHandler->LoadUpdatedTexts(data);
        panelHandler->ShowUpdatedPanel();
        return;
    }
    // A hidden update matches neither branch: no panel shows, and the flag keeps its value.
    if (type == AppUpdateType::Soft || type == AppUpdateType::Hard) {
        SetPanelShowed(true);
        panelHandler->ShowUpdateAvailablePanel();
    }
}

void AppVersionVisualController::SetPanelShowed(bool state) {
    if (_panelShowed == state) return;
    _panelShowed = state;
    SaveData();
}

AppVersionCheck AppVersionVisualController::CheckVersion(const AppVersionChecker::UpdateMap& map) const {
    return AppVersionChecker::CheckVersion(map);
}

void AppVersionVisualController::SaveData() {
    engine::SaveStore::Save(DataKey(), _panelShowed, GameSettings::AppendFilePath(DataKey()));
}

void AppVersionVisualController::LoadData() {
    _panelShowed = engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), _panelShowed);
}

}  // namespace game
