#pragma once

#include <string>

#include "firstplay/prompts/app_version_checker.h"
#include "foundation/core/singleton.h"
#include "foundation/saving/save_data.h"
#include "foundation/scenes/scene_type.h"

namespace game {

class AppVersionPanelHandler;

/// Once a run, as the first level starts, asks the player to update, or thanks them once after they have.
class AppVersionVisualController : public KelvoStudio::Singleton<AppVersionVisualController>, public ISaveData {
public:
    // Authored.
    engine::Ref<AppVersionPanelHandler> panelHandler;

    /// Whether the update-available panel has been shown since the last update.
    bool PanelShowed() const { return _panelShowed; }
    /// Saves only a change.
    void SetPanelShowed(bool state);
    AppVersionCheck CheckVersion(const AppVersionChecker::UpdateMap& map) const;

    std::string DataKey() const override { return "AppVersion"; }
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSceneStart(SceneType sceneType);
    void ShowVisuals();

    bool _panelShowed = false;
};

}  // namespace game
