#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/world/component.h"
#include "idle/economy/upgrade_types.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class GameStateInvoker;
class RewardAdButton;
class UpgradeListener;
struct PowerUpData;

/// One offer: a boost of one stat until daybreak, for watching an ad.
class PowerPopupGroup : public engine::Component {
public:
    inline static engine::Event<PowerPopupGroup&> OnSuccess;

    // Authored.
    /// Its id in the remote collection and in analytics.
    std::string eventId;
    engine::Ref<UpgradeListener> upgradeListener;
    engine::Ref<engine::Label> amount;
    engine::Ref<RewardAdButton> rewardAdButton;
    CharacterUpgradeType boostType = CharacterUpgradeType::MineSpeed;

    /// The multiplier, from the remote collection.
    float boostAmount = 0;

    void Init();
    /// Shows the offer, unless it has no remote data or its upgrade is at the maximum.
    void LoadActivity();
    void TrySendEvent() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadData(const PowerUpData& data);
    void OnAdComplete(bool success);

    bool _isDisabled = false;
};

/// Offers boosts as the player goes down into the mine, once a day.
class PowerUpPopup : public engine::Component {
public:
    inline static engine::Event<bool> OnPowerUpStateChanged;
    /// With the stat and its multiplier.
    inline static engine::Event<CharacterUpgradeType, float> OnTemporaryUpgradeBought;

    // Authored.
    engine::Ref<engine::Transform> popupContent;
    /// Optional.
    engine::Ref<engine::Button> closeButton;
    engine::Ease showEase = engine::Ease::OutBack;
    engine::Ease hideEase = engine::Ease::InBack;
    std::vector<engine::Ref<PowerPopupGroup>> powerPopupGroups;
    engine::Event<> onWillShow, onDidHide;
    engine::Ref<GameStateInvoker> invoker;

    static bool IsShowing() { return _isShowing; }

    /// Makes the day's offer, if it is due.
    void Show();
    /// Does nothing unless it shows.
    void Hide();
    /// Hides and tells the listeners, whether it shows or not.
    void Hide(bool animated);
    /// Whether there is anything to offer.
    bool IsAnyActive();
    void LoadShowData();
    void ResetOnDayChanged(bool isDay);
    void CloseButtonClick();
    void BuyTemporaryUpgrade(PowerPopupGroup& group);

private:
    enum class State { Hidden, Showing };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open();
    void SetState(State state);
    engine::Tween ScaleContent(engine::Vector3 from, engine::Vector3 to);

    inline static bool _isShowing = false;
    State _state = State::Hidden;
    engine::Vector3 _initialScale = engine::kOne;
    bool _offeredOnce = false;
};

}  // namespace game
