/*
 * Fills the developers' list with reward buttons at the first scene start after the controller has
 * started. The controller takes the ids of the available items from the reward manager and makes a
 * copy of the template for each. A copy then sets its own name and label, and a click on it raises
 * the static event with its id.
 */
#include "shop/rewards/ui/reward_item_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/world/template.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/scenes/scene_loader.h"
#include "shop/rewards/reward_manager.h"

namespace game {

void RewardItemPanel::Init(const std::string& id) {
    _id = id;
    GetTransform().SetLocalScale(engine::Vector3(1));
    GetObject().SetName("RewardButton[" + id + "]");
    if (description) description->SetText(KelvoStudio::StringExtensions::ToTitleCaseFromSnakeCase(id));
    // Each call adds a handler, so a panel is to be initialised once.
    if (button) button->onClick.Add(this, &RewardItemPanel::OnButtonClicked);
}

void RewardItemPanel::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

void RewardPanelController::OnStart() { SceneLoader::OnSceneStart.Add(this, &RewardPanelController::OnSceneStart); }

void RewardPanelController::OnDestroy() { SceneLoader::OnSceneStart.RemoveAll(this); }

void RewardPanelController::OnSceneStart() {
    // Dropped before loading, so that later scene starts do not add a second set of buttons;
    // CreatePanels only adds and clears nothing.
    SceneLoader::OnSceneStart.RemoveAll(this);
    LoadPanels();
}

void RewardPanelController::LoadPanels() {
    if (RewardManager::HasInstance()) CreatePanels(RewardManager::Instance()->GetActiveRewardIds());
}

void RewardPanelController::CreatePanels(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        engine::SceneObject& copy = panelTemplate->Instantiate(parent);
        if (const auto panel = copy.GetComponent<RewardItemPanel>()) panel->Init(id);
    }
}

}  // namespace game
