#pragma once

#include "presentation/panels/panel_listeners.h"
#include "presentation/ui/popup.h"

namespace game {

/// The popup with the player's options.
class SettingsPanel : public Popup {
public:
    engine::Ref<ISettingsPanel> listener;

    /// Bind the close button to this: the listener hides the panel and brings the settings button back.
    void CloseButtonTapped() { listener->SettingsPanelCloseButtonTapped(*this); }

private:
    void OnStart() override {
        Popup::OnStart();
        onDidHide.Add(this, &SettingsPanel::OnCloseAnimationEnd);
    }
    /// Covers a panel that was hidden by other means.
    void OnCloseAnimationEnd() { listener->SettingsPanelCloseButtonTapped(*this); }
};

}  // namespace game
