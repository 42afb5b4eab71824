#pragma once

#include <vector>

#include "engine/world/component.h"
#include "firstplay/prompts/app_version_data.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ToggleablePanel;

/// The update-available and updated panels.
class AppVersionPanelHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> updatedPanel;
    engine::Ref<ToggleablePanel> updateAvailablePanel;
    /// Hides the update-available panel; a hard update hides it.
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> updateButton;
    std::vector<engine::Ref<engine::Label>> updatedTexts;
    std::vector<engine::Ref<engine::Label>> updateAvailableTexts;

    /// The update button opens the store.
    void Init();
    /// Dresses the update-available panel for a soft or a hard update; None and Hidden change nothing.
    /// Throws std::invalid_argument for a value that is no update type.
    void LoadVisuals(AppUpdateType type, const AppVersionData& data);
    /// The remote texts of the updated panel, which it needs before it shows.
    void LoadUpdatedTexts(const AppVersionData& data);
    void ShowUpdateAvailablePanel();
    void ShowUpdatedPanel();

private:
    void OnDestroy() override;
};

}  // namespace game
