#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace game {

class CustomizedReward;
class DailyQuestUIContainer;
class DateTimeHandler;
class ToggleablePanel;
struct DateSaveData;

/// The panel of the seven day cards. The training controller drives it: it initialises it once and loads the
/// cards' states at each of its panel loads, and nowhere else.
class DailyQuestUIHandler : public engine::Component {
public:
    /// The countdown of the current card reached its end.
    inline static engine::Event<> OnTimerFinished;
    /// A card's action claims the training.
    inline static engine::Event<> OnRewardClaim;
    /// The first reward earned since the last Init.
    inline static engine::Event<> OnRewardEarnOnce;

    // Authored.
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<DateTimeHandler> dateTimeHandler;
    /// In day order: card i shows training i.
    std::vector<engine::Ref<DailyQuestUIContainer>> containers;
    /// The cards whose actions are granted at every load once the chain is finished. Only cards whose action grants
    /// something once belong here: a card that changes the scene would do so at every load.
    std::vector<engine::Ref<DailyQuestUIContainer>> completeClaims;

    /// The current training can be started.
    static bool IsReady() { return _isReady; }
    static void SetReady(bool state) { _isReady = state; }

    /// Called by the training controller at its start. Only the first reward earned after it claims.
    void Init();
    /// Not ready: the current card counts down to the end of the wait after the last training.
    void StartProcess(const DateSaveData& saveData, int hours);
    /// The cards before `completedCount` completed, the one at it ready or counting, the rest locked.
    void LoadProcess(int completedCount);
    /// Grants the rewards of the cards that pay once the chain is finished.
    void ClaimCompleteRewards();

private:
    void OnDestroy() override;
    void OnRewardEarn(engine::Ref<CustomizedReward> reward, const std::string& cost);
    void OnCountdownFinished();
    void OnDailyQuestClick();
    void OnSceneWillChange(SceneType sceneType);
    void OnClick(bool claims);
    void Unsubscribe();

    inline static bool _isReady = false;
};

}  // namespace game
