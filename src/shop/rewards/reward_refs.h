#pragma once

#include <string>

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"
#include "shop/rewards/reward_item_action_invoker.h"

namespace engine {
class Label;
}

namespace game {

class FillBarController;
class GameStateInvoker;
class GameStateListener;
class MultipleCurrencyButton;
class RemoteGameStateListener;
class RewardAdButton;
class TimerElement;
class ToggleablePanel;
struct RemoteRewardData;
struct RemoteStateData;

/// A reward popup's texts. "VALUE" in a template stands for the reward's value.
class RewardPanelReferenceHolder : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> popupTitle;
    engine::Ref<engine::Label> popupDescription;
    /// Optional: the words shown on the item itself.
    engine::Ref<engine::Label> outsideDescription;

    void SetValuesWithId(const std::string& title, const std::string& description,
                         const std::string& outsideDescription, float value);
};

/// The parts of a reward popup.
class RewardUIReferenceHolder : public engine::Component {
public:
    // Authored.
    /// On while the popup shows.
    ToggleStarterPack activityPack;
    engine::Ref<RewardAdButton> rewardAdButton;
    /// Optional.
    engine::Ref<MultipleCurrencyButton> multipleCurrencyButton;
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<RewardPanelReferenceHolder> panelReferenceHolder;
};

/// What a reward item is wired to in its scene.
class RewardRefs : public engine::Component {
public:
    virtual void Init(const RemoteRewardData& data, const RemoteStateData& remoteStateData) = 0;
};

/// A reward item's timers, conditions, flags and popup.
class RewardBaseRefs : public RewardRefs {
public:
    // Authored.
    /// Until it shows; while it shows; between a world item's checks of its place.
    engine::Ref<TimerElement> showTimer, hideTimer, hideIntervalTimer;
    /// The remote conditions.
    engine::Ref<RemoteGameStateListener> listener;
    /// The conditions of the scene.
    engine::Ref<GameStateListener> baseListener;
    /// Raised by a kind while its reward works.
    engine::Ref<GameStateInvoker> stateInvoker;
    /// Raised while the item shows. Optional.
    engine::Ref<GameStateInvoker> showInvoker;
    /// The popup in use, and the one with shop products that can take its place.
    engine::Ref<RewardUIReferenceHolder> uiRefs, uiRefsIAP;
    engine::Ref<FillBarController> fillBarController;
    RewardItemActionInvoker rewardItemActionInvoker;

    void Init(const RemoteRewardData& data, const RemoteStateData& remoteStateData) override;
    /// Puts the popup with shop products in place of the plain one.
    void LoadIAPPanel();
    /// Offers the remote price, or hides the price button when there is no valid one.
    void LoadCurrencyButton(const RemoteRewardData& data);
    /// The wait for the next show runs while both sets of conditions hold and the day's claims are not used up.
    void LoadShowState();
    void SetMaxClaimState(bool state);
    void SetHideTimerPause(bool paused);
    void InvokeShow(bool state);
    void UpdateVisuals(const RemoteRewardData& data, float value);
    /// Whether the popup in use is showing.
    bool IsPopupShowing() const;
    void HidePopup(bool animated);

private:
    void OnDestroy() override;
    void OnWillShow();
    void OnWillHide();
    void OnStateUpdated(bool /*state*/) { LoadShowState(); }
    void WirePopup(bool subscribe);

    bool _maxClaimState = false;
    bool _invokeShowState = false;
    bool _initialized = false;
};

}  // namespace game
