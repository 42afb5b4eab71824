#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/ids/id_toggle_controller.h"
#include "presentation/currency/currency_floater.h"
#include "presentation/ui/toggles.h"

namespace engine {
class Button;
class Label;
class RowLayout;
class ScrollView;
class Template;
class UiRect;
}  // namespace engine

namespace game {

class DailyRewardContainer;
class ToggleablePanel;

/// The money bank's panel: a scrolling row of day cards, the bank's total, and the claim's show of money flying into
/// it. The bank's controller drives it.
class DailyRewardUIHandler : public engine::Component {
public:
    static constexpr float ShiftDuration = 0.5f;
    /// Cards that move up after a claim.
    static constexpr int ShiftCount = 4;
    /// Locked cards after the last day.
    static constexpr int PlaceholderCount = 4;
    /// How far a claimed card slides away: one card and its gap.
    static constexpr float CardPitch = 285;
    static constexpr int FlyingIcons = 10;

    inline static engine::Event<> OnPanelShow;
    /// With whether a claim happened while it was open.
    inline static engine::Event<bool> OnPanelHide;

    engine::Event<> onVisualsComplete, onClaimClicked, onCurrencyProcess;

    // Authored.
    float moneySoundDelay = 0.75f;
    engine::Ref<engine::Label> valueText;
    /// Where the claimed money flies to.
    engine::Ref<engine::Transform> valuePoint;
    /// The cards' parent, scrolled sideways.
    engine::Ref<engine::UiRect> rewardFolder;
    /// A DailyRewardContainer on its root.
    engine::Ref<engine::Template> rewardTemplate;
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<engine::RowLayout> layoutGroup;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Button> exitButton;
    /// Blocks the panel while a claim plays.
    ObjectToggle panelDisable;
    CurrencyFloaterGroup floaterGroup;
    /// Flies the icons; nothing is credited.
    engine::Ref<CurrencyFloater> floater;
    /// "ready", "locked" or "completed".
    IdStarterToggleController toggle;

    static bool IsReady() { return _isReady; }
    static void SetReady(bool state) { _isReady = state; }

    const std::vector<engine::Ref<DailyRewardContainer>>& Containers() const { return _containers; }
    int TotalValue() const { return _currentTotalValue; }
    bool IsClaiming() const { return _claiming; }

    /// Builds the cards and hooks the panel; once, by the controller.
    void Init();
    /// Every card's look, the panel's and the total for `claimCount` claims.
    void LoadProcess(int claimCount);
    /// Counts the total up to the sum of the first `claimCount` cards.
    void SetValueTextAnimated(int claimCount);

private:
    void OnDestroy() override;

    void AddReward(int value);
    void Open();
    void Close();
    void OnClaim(engine::Ref<DailyRewardContainer> card);
    void OnFlightLanded(engine::Ref<DailyRewardContainer> card);
    void SetTotalText(int value);
    int SumOf(int claimCount) const;
    engine::Routine Shift(engine::Ref<DailyRewardContainer> card);
    void Finish();

    std::vector<engine::Ref<DailyRewardContainer>> _containers;
    int _rewardCount = 0;
    int _currentTotalValue = 0;
    bool _tweenPlaying = false;
    bool _claimed = false;
    bool _claiming = false;
    bool _fadeDone = false;

    inline static bool _isReady = false;
};

}  // namespace game
