/*
 * Starts the authored reward items and holds on to the point controller of the loaded level. That
 * controller arrives through a static event, which the manager listens to from enable to disable.
 * At start all items are initialised first, and only then are the available HUD ones announced to
 * the corners, so availability is read after the whole list is set up.
 */
#include "shop/rewards/reward_manager.h"

#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/ui/reward_item_ui.h"

namespace game {

void RewardManager::OnEnable() {
    RewardPointController::onInitialized.Add(this, &RewardManager::OnPointControllerInitialized);
}

void RewardManager::OnDisable() {
    RewardPointController::onInitialized.Remove(this, &RewardManager::OnPointControllerInitialized);
}

void RewardManager::OnPointControllerInitialized(RewardPointController& controller) {
    _rewardPointController = controller;
}

void RewardManager::Init() {
    for (const engine::Ref<BaseRewardItem>& item : rewardItems) {
        if (item) item->Init();
    }
    // The HUD corners take in the buttons of the items that are there to stay.
    for (const engine::Ref<BaseRewardItem>& item : rewardItems) {
        // The cast gives null for an empty entry as well as for an item without a HUD button, so
        // one test covers both.
        auto* ui = dynamic_cast<RewardItemUI*>(item.Get());
        if (ui && ui->IsAvailable()) RewardUIHandler::OnItemCalled.Raise(*ui);
    }
}

std::vector<std::string> RewardManager::GetActiveRewardIds() const {
    std::vector<std::string> ids;
    for (const engine::Ref<BaseRewardItem>& item : rewardItems) {
        if (item && item->IsAvailable()) ids.push_back(item->Id());
    }
    return ids;
}

}  // namespace game
