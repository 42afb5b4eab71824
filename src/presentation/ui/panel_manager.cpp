/*
 * Keeps a list of open critical panels and sets a game state by whether it is empty. Panel
 * announcements add and remove entries, and a coming scene change clears them all. Each change to
 * the list ends in InvokePanelState. The manager listens only while enabled.
 */
#include "presentation/ui/panel_manager.h"

#include <algorithm>

#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void PanelManager::OnEnable() {
    SceneLoader::OnSceneWillChange.Add(this, &PanelManager::OnSceneWillChange);
    ToggleablePanel::OnPanelStateChanged.Add(this, &PanelManager::OnPanelStateChanged);
}

void PanelManager::OnDisable() {
    SceneLoader::OnSceneWillChange.Remove(this, &PanelManager::OnSceneWillChange);
    ToggleablePanel::OnPanelStateChanged.Remove(this, &PanelManager::OnPanelStateChanged);
}

void PanelManager::OnPanelStateChanged(bool state, ToggleablePanel& panel) {
    if (!panel.InvokeCriticalPanel()) return;

    // Each transition is announced twice; the second time finds nothing to do.
    const auto listed = std::find(_panels.begin(), _panels.end(), &panel);
    if (state == (listed != _panels.end())) return;

    if (state) {
        _panels.emplace_back(panel);
    } else {
        // A false state gets this far only if the panel was found, so the iterator is valid to
        // erase.
        _panels.erase(listed);
    }
    InvokePanelState();
}

void PanelManager::ClearPanels() {
    // A panel that announces its closing after this is no longer listed, and is ignored.
    _panels.clear();
    InvokePanelState();
}

void PanelManager::InvokePanelState() { anyPanelOpenInvoker->SetActiveState(!_panels.empty(), 0); }

}  // namespace game
