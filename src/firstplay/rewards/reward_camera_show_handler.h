#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "shop/rewards/reward_item_action.h"

namespace game {

class BaseRewardItem;
class IdHolder;

/// The first time a reward of one of these kinds turns up, the camera flies over to it for a moment: once per kind
/// and player, across runs.
class RewardCameraShowHandler : public engine::Component {
public:
    /// How long the camera stays on an item that has just turned up.
    static constexpr float kShowDuration = 2;

    // Authored.
    std::vector<engine::Ref<IdHolder>> idHolders;

    /// False when the kind has had its show already, or there is no camera to show it with.
    static bool TryShowOnboarding(BaseRewardItem& item, float duration);
    /// The wait runs on the item, and dies with it.
    static void TryShowOnboardingWithDelay(BaseRewardItem& item, float delay, float duration);
    static std::string GenerateOnboardingId(const std::string& idHolderId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActionTriggered(RewardItemAction action, BaseRewardItem& item);
};

}  // namespace game
