#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "idle/upgrades/upgrade_data.h"
#include "presentation/ui/toggles.h"
#include "shop/rewards/customized_reward.h"

namespace engine {
class Button;
}

namespace game {

class ToggleablePanel;
struct DailyQuestData;

/// The training yard's reward panel: after the player's celebration it offers the current training's rewards, each
/// at the training's price in capsules or for an ad. The first taken completes the training. It closes by its exit
/// buttons, which show only once a choice has been taken, or by itself soon after a choice taken for an ad.
class QuestRewardController : public engine::Component {
public:
    static constexpr float HideDelaySeconds = 0.9f;

    /// The panel has been closed.
    inline static engine::Event<> OnPanelHide;

    // Authored.
    engine::Ref<ToggleablePanel> rewardPanel;
    CustomizedRewardInitializer rewardInitializer;
    /// Its `type` is the currency of the price.
    BaseTypeAmountPair baseValueContainer;
    /// On once a choice has been taken; it should show the exit buttons.
    ObjectToggle rewardEarnToggle;
    /// On while the panel goes away.
    ObjectToggle hideToggle;
    std::vector<engine::Ref<engine::Button>> exitButtons;

    /// Builds the choices of the training and prices them.
    void LoadData(const DailyQuestData& training, const std::vector<CurrencyPair>& defaultPairs);
    void HidePanelAndLoadLevel();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCelebrationStateChanged(bool state);
    void OnRewardEarn(engine::Ref<CustomizedReward> reward, const std::string& cost);
    void OnExitClick();
    engine::Routine HideRoutine();

    const engine::Wait _hideWait = engine::Seconds(HideDelaySeconds);
    bool _isRewardEarned = false;
};

}  // namespace game
