#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/scenes/scene_type.h"

namespace game {

class GameStateInvoker;
class ToggleablePanel;

/// Holds a flag up for as long as any critical panel is open.
class PanelManager : public KelvoStudio::Singleton<PanelManager> {
public:
    // Authored.
    engine::Ref<GameStateInvoker> anyPanelOpenInvoker;

    void OnPanelStateChanged(bool state, ToggleablePanel& panel);
    void OnSceneWillChange(SceneType) { ClearPanels(); }
    void ClearPanels();
    void InvokePanelState();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<ToggleablePanel>> _panels;
};

}  // namespace game
