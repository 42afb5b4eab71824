#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "minigames/slap/slap_ui.h"
#include "shop/buttons/base_button.h"

namespace game {

class FillBarController;
class IAPShopProduct;
class MultipleCurrencyButton;
class RewardAdButton;

/// The ways to another slap fight: ads, gems and the energy product, which also starts a timed pass.
class SlapUIUtilsContainer : public engine::Component {
public:
    // The claim types.
    static constexpr char kRewarded[] = "rewarded";
    static constexpr char kGem[] = "gem";
    static constexpr char kTime[] = "time";

    /// With the claim type.
    inline static engine::Event<const std::string&> OnEnergyClaimed;

    // Authored.
    engine::Ref<RewardAdButton> rewardAdButton;
    engine::Ref<MultipleCurrencyButton> multipleCurrencyButton;
    /// The energy product's card.
    engine::Ref<IAPShopProduct> product;
    /// Shown while the timed pass runs.
    engine::Ref<ActivityEffect> iapActivity;
    engine::Ref<engine::Label> energyDurationText;
    engine::Ref<engine::Label> iapEnergyDurationText;
    std::string eventId3 = "slap";

    /// Once, by the panel that holds the widgets, while the slap fights are on.
    void Init();
    void UpdateVisuals();
    void EarnEnergyReward(const std::string& type);

private:
    void OnDestroy() override;
    void OnAdComplete(bool state);
    void OnMultipleCurrencyButtonClick(bool state);
    void OnPurchased();

    bool _initialized = false;
};

/// The HUD's way to the slap fights.
class SlapEnergyButton : public BaseButton {
public:
    inline static engine::Event<> OnSlapEnergyButtonClicked;

protected:
    void OnClick() override { OnSlapEnergyButtonClicked.Raise(); }
    bool IsEnabled() override;
    /// The remote conditions decide when it shows.
    void OnInitialized() override;
    void Subscribe() override {}
    void Unsubscribe() override {}
};

/// Into the arena. No entry is taken here: a fight counts when it ends.
class SlapReadyButton : public SlapOneTapButton {
public:
    inline static engine::Event<> OnReadyClicked;

private:
    void OnTapped() override { OnReadyClicked.Raise(); }
};

/// The panel behind the HUD button: the way in when an entry is free, and the claims when it is not.
class SlapEnergyPanel : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    /// The ready button.
    engine::Ref<ActivityEffect> readyActivity;
    engine::Ref<SlapUIUtilsContainer> utilsContainer;

    void UpdateVisuals();
    void LoadIAPState();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnSlapEnergyButtonClicked();
    void OnReadyClicked();
    void OnEnergyClaimed(const std::string&) { UpdateVisuals(); }
    void OnPanelDidHide() { _forceReady = false; }

    /// Keeps the ready button up while the panel hides after it was pressed.
    bool _forceReady = false;
};

/// The time until the next free entry, as text and bars.
class SlapEnergyTimer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> timerText;
    std::vector<engine::Ref<FillBarController>> fillBars;
    /// Optional: shown while an entry is free, where a wait run out would read as a clock at zero.
    engine::Ref<ActivityEffect> readyActivity;

    void UpdateData();
    static std::string RemainingTime();
    static float RemainingRatio();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace game
