/*
 * A press first runs the subclass's action and then raises `onClicked` with whether that action
 * completes the training at once.
 */
#include "minigames/daily_training/button_reward_action.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "shop/products/iap_product_item.h"

namespace game {

void ButtonRewardAction::OnStart() {
    if (button) button->onClick.Add(this, &ButtonRewardAction::OnButtonClick);
}

void ButtonRewardAction::OnButtonClick() {
    EarnReward();
    onClicked.Raise(IsRewardAutoClaimed());
}

void SceneChangeAction::EarnReward() {
    // The press still counts here: OnButtonClick raises `onClicked` with false although no scene
    // is loaded.
    if (targetSceneType == SceneLoader::CurrentSceneType()) return;
    SceneLoader::Instance()->LoadCustomScene(engine::LoadMode::Single, targetSceneType, 0, true);
}

void SkinClaimAction::EarnReward() {
    if (!skinItem || skinItem->customId.empty()) return;
    PersistManager& persist = *PersistManager::Instance();
    const std::string& skin = skinItem->customId;
    // This is a local copy, so the added skin reaches the persist manager only through
    // SetClaimedSkinIds.
    std::vector<std::string> claimed = persist.ClaimedSkinIds();
    if (std::ranges::find(claimed, skin) != claimed.end()) return;
    claimed.push_back(skin);
    persist.SetClaimedSkinIds(claimed);
    persist.SetCurrentSkinId(skin);
}

}  // namespace game
