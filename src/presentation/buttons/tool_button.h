#pragma once

#include "engine/world/component.h"
#include "foundation/events/event_channel.h"
#include "presentation/ui/toggles.h"

namespace game {

class AutomaticPanelHandler;
class GameStateListener;
class MineToolUpgradePanelController;

/// Opens the tool shop, or says why it is still shut.
class ToolButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    engine::Ref<MineToolUpgradePanelController> mineToolUpgradePanelController;
    engine::Ref<VoidEvent> clickEvent;
    /// Holds while the shop is open to the player.
    engine::Ref<GameStateListener> activityListener;
    ToggleStarterPack toggle;
    engine::Ref<AutomaticPanelHandler> panelHandler;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStateUpdate(bool state) { toggle.SetEnabled(state); }
    void OnButtonClicked();
};

}  // namespace game
