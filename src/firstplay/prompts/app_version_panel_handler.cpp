/*
 * Fills the two version panels with remote texts and shows them on request. Loading and showing
 * are separate calls, so the caller has to load the texts first.
 */
#include "firstplay/prompts/app_version_panel_handler.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "firstplay/prompts/prompt_texts.h"
#include "firstplay/prompts/store_opener.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void AppVersionPanelHandler::Init() {
    // OpenStore needs no object, so `this` serves only as the key by which OnDestroy removes the
    // handler.
    if (updateButton) updateButton->onClick.Add(this, &StoreOpener::OpenStore);
}

void AppVersionPanelHandler::OnDestroy() {
    if (updateButton) updateButton->onClick.RemoveAll(this);
}

void AppVersionPanelHandler::LoadVisuals(AppUpdateType type, const AppVersionData& data) {
    switch (type) {
        case AppUpdateType::None:
        case AppUpdateType::Hidden: return;
        case AppUpdateType::Hard:
        case AppUpdateType::Soft:
            // Set in both directions, so a soft update loaded after a hard one brings the exit
            // button back.
            if (exitButton) exitButton->GetObject().SetActive(type == AppUpdateType::Soft);
            WritePromptTexts(data.updatedTexts, updatedTexts);
            WritePromptTexts(data.updateAvailableTexts, updateAvailableTexts);
            return;
    }
    // The switch names every type, so only a value outside the enum gets here.
    throw std::invalid_argument("type: not an update type");
}

void AppVersionPanelHandler::LoadUpdatedTexts(const AppVersionData& data) {
    WritePromptTexts(data.updatedTexts, updatedTexts);
}

void AppVersionPanelHandler::ShowUpdateAvailablePanel() { updateAvailablePanel->Show(); }

void AppVersionPanelHandler::ShowUpdatedPanel() { updatedPanel->Show(); }

}  // namespace game
