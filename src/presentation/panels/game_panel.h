#pragma once

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "presentation/panels/panel.h"

namespace game {

class IGamePanel;

/// The head-up panel with the settings button.
class GamePanel : public Panel {
public:
    // Authored.
    engine::Ref<engine::Button> settingsButton;

    engine::Ref<IGamePanel> listener;

    void DisplaySettingsButton(bool display) { settingsButton->GetObject().SetActive(display); }
};

}  // namespace game
