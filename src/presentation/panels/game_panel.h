#pragma once

#include "presentation/ui/panel.h"

namespace engine {
class Button;
}

namespace game {

class IGamePanel;

/// The head-up panel with the settings button, and on the developers' own devices the button for their panel.
class GamePanel : public Panel {
public:
    // Authored.
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::SceneObject> editorButton;

    engine::Ref<IGamePanel> listener;

    void DisplaySettingsButton(bool display);

    // For the scene to bind.
    void SettingsButtonTapped();
    void EditorButtonTapped();
    void ReplayButtonTapped();

private:
    void OnStart() override;
};

}  // namespace game
