/*
 * Passes button taps on to `listener` together with the panel itself, so the listener has to be
 * set before the first tap.
 */
#include "presentation/panels/game_panel.h"

#include "engine/ui/button.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/panels/panel_listeners.h"
#include "services_sdk/modules/remote_debugger.h"

namespace game {

void GamePanel::OnStart() {
    Panel::OnStart();
    // Asked once at the start, so a later change of the answer does not show.
    editorButton->SetActive(OrbiskSDK::RemoteDebugger::Instance().IsPremiumUser());
}

void GamePanel::DisplaySettingsButton(bool display) { settingsButton->GetObject().SetActive(display); }

void GamePanel::SettingsButtonTapped() {
    listener->GamePanelSettingsButtonTapped(*this);
    SoundManager::Instance()->PlaySound("click");
}

void GamePanel::EditorButtonTapped() { listener->GamePanelEditorButtonTapped(*this); }
void GamePanel::ReplayButtonTapped() { listener->GamePanelReplayButtonTapped(*this); }

}  // namespace game
