#pragma once

#include <string>

#include "engine/world/component.h"
#include "minigames/slap/slap_ui.h"

namespace game {

class Currency;
class IAPProductItem;
class SlapUIUtilsContainer;
class UpgradeData;
struct SlapUIData;

/// A panel that answers the end of a match.
class SlapMatchEndPanel : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;

    static const SlapUIData& UIData();

protected:
    virtual void OnDataUpdated() = 0;
    virtual void PlayerMatchEnd(bool state) = 0;
    /// Overrides call the base first.
    virtual void Subscribe();
    virtual void Unsubscribe();

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void HidePanel();
};

/// After a win: the league board, with the player's row moving up past the one it overtook.
class SlapWinPanel : public SlapMatchEndPanel {
public:
    // Authored.
    engine::Ref<SlapLeagueFighterPanel> fighterPanel;
    engine::Ref<RectTransformReload> reloader;
    /// Covers the panel until the prize starts.
    engine::Ref<engine::SceneObject> rewardPanelBlockerObject;

private:
    void OnDataUpdated() override;
    void PlayerMatchEnd(bool state) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnRewardWillShow();
    engine::Routine ShowAfterWin(float delay);
};

/// After a loss: another entry by ad, gems or the energy product, and the way back in when one is free.
class SlapLosePanel : public SlapMatchEndPanel {
public:
    // Authored.
    engine::Ref<SlapUIUtilsContainer> container;
    /// Shown while an entry is available.
    engine::Ref<ActivityEffect> levelReadyEffect;

private:
    void OnStart() override;
    void OnDataUpdated() override {}
    void PlayerMatchEnd(bool state) override;
    void Subscribe() override;
    void Unsubscribe() override;
    engine::Routine ShowAfterLoss(float delay);
};

/// What the tournament's winner is given: the prize tool, unless it is held already, and currency.
class SlapRewardGranter : public engine::Component {
public:
    // Authored.
    engine::Ref<IAPProductItem> productItem;
    /// Shown when the tool is held already.
    engine::Ref<ActivityEffect> productPurchasedEffect;
    /// Shown once the prize has been claimed.
    engine::Ref<ActivityEffect> claimedEffect;
    /// The tool's upgrade, whose id is the tool's.
    engine::Ref<UpgradeData> upgradeData;
    engine::Ref<Currency> currency;
    engine::Ref<engine::Label> currencyText;
    engine::Ref<engine::Transform> earnPoint;

    void LoadData();
    /// Credits the prize; EarnReward flies it afterwards.
    void GrantReward();
    void EarnReward();

private:
    void OnStart() override { LoadData(); }

    int _earnAmount = 0;
    bool _granted = false;
};

/// The prize, once per player, after the win that puts the player first of the whole tournament.
class SlapRewardPanel : public SlapMatchEndPanel {
public:
    inline static engine::Event<> OnRewardClaimed;
    inline static engine::Event<> OnRewardClaimShowed;
    inline static engine::Event<> OnWillShow;
    inline static engine::Event<> OnDidShow;

    // Authored.
    engine::Ref<SlapRewardGranter> rewardGranter;

    void EarnReward();
    void ClaimReward();
    void CompleteClaimShow() { OnRewardClaimShowed.Raise(); }

private:
    void OnDataUpdated() override {}
    void PlayerMatchEnd(bool state) override;
    engine::Routine ShowPrize(float beforeShow, float beforeClaim, float afterClaim);

    bool _running = false;
};

/// Continues after a win.
class SlapWinContinueButton : public SlapOneTapButton {
public:
    inline static engine::Event<> OnSlapContinueClicked;

private:
    void OnTapped() override { OnSlapContinueClicked.Raise(); }
};

/// Leaves the arena; one use a visit.
class SlapLevelExitButton : public SlapButton {
public:
    inline static engine::Event<> OnExitButtonClicked;

private:
    void OnButtonClick() override;
};

/// Starts another match in a rebuilt arena. It checks no entry: put it where only a free entry shows it.
class SlapResetLevelButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();
};

/// Moves a portrait aside once the prize is claimed.
class SlapPortraitHandler : public engine::Component {
public:
    // Authored.
    float claimedX = 0;
    float unclaimedX = 0;

private:
    void OnEnable() override;
};

/// The prize's one-time analytics.
namespace SlapEventHandler {
void SendPrizeEvent(const std::string& ending);
}  // namespace SlapEventHandler

}  // namespace game
