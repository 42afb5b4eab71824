/*
 * Opens the tool upgrade panel when the listener's state is active, and otherwise shows a hint
 * panel for a short time. The same state drives the toggle through OnStateUpdate, and is read
 * afresh at each click.
 */
#include "presentation/buttons/tool_button.h"

#include "engine/ui/button.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/automatic_panel_handler.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"

namespace game {
namespace {

constexpr float kHintDuration = 2.2f;

}  // namespace

// Takes the present state once, without waiting for the listener's next update.
void ToolButton::OnStart() { OnStateUpdate(activityListener->IsStateActive()); }

void ToolButton::OnEnable() {
    button->onClick.Add(this, &ToolButton::OnButtonClicked);
    activityListener->onStateUpdated.Add(this, &ToolButton::OnStateUpdate);
    panelHandler->Panel()->Hide(false, false);
}

void ToolButton::OnDisable() {
    if (button) button->onClick.Remove(this, &ToolButton::OnButtonClicked);
    if (activityListener) activityListener->onStateUpdated.RemoveAll(this);
}

void ToolButton::OnButtonClicked() {
    SoundManager::Instance()->PlaySound("button");
    // The early return means clickEvent is raised only for clicks that open the panel.
    if (!activityListener->IsStateActive()) {
        panelHandler->ShowAndHide(kHintDuration);
        return;
    }
    mineToolUpgradePanelController->Show(true, false);
    mineToolUpgradePanelController->ScrollToCurrentPanel();
    clickEvent->Raise();
}

}  // namespace game
