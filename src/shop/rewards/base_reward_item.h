#pragma once

#include <string>

#include "engine/world/component.h"
#include "foundation/states/remote_state_data.h"
#include "presentation/ui/toggles.h"
#include "shop/rewards/daily_reward_action_data.h"
#include "shop/rewards/reward_item_action.h"
#include "shop/rewards/rewarded_data.h"

namespace game {

class IdHolder;
class RewardBaseRefs;
class RewardIAPHandler;
class TimerElement;
enum class SceneType;

/// An offer that shows now and then for a while, and is claimed by a rewarded ad, a price or a shop product.
/// Its id keys its remote record and conditions, its counts of the day and whatever carries out its reward.
class BaseRewardItem : public engine::Component {
public:
    /// Every item's actions.
    inline static engine::Event<RewardItemAction, BaseRewardItem&> OnActionTriggered;
    engine::Event<RewardItemAction> onActionTriggered;

    // Authored.
    engine::Ref<IdHolder> idHolder;
    /// The second word of its analytics events.
    std::string eventId;
    /// Its popup sells shop products.
    bool iapPanelActive = false;
    engine::Ref<RewardIAPHandler> rewardIAPHandler;
    /// On while it shows.
    ToggleStarterPack activityPack;
    engine::Ref<RewardBaseRefs> baseRefs;

    engine::Ref<IdHolder> IDHolder() const { return idHolder; }
    const std::string& Id() const;
    const RemoteRewardData& RewardData() const { return _rewardData; }
    const RemoteStateData& StateData() const { return _stateData; }
    const DailyRewardActionData& DailySaveData() const { return dailySaveData; }
    bool IsAvailable() const { return _isAvailable; }

    /// The remote value unless one has been set.
    float ItemValue() const { return _valueOverriden ? _value : _rewardData.value; }
    void SetItemValue(float value);

    /// Called once, by the manager.
    void Init();
    virtual bool IsShowing() const = 0;
    /// Back to waiting for the next show, with the next entry of the show cycle.
    void ForceHide();
    void SetShowState(bool state, bool animated);
    void UpdateHideTimerState();
    void SendEvent(const std::string& currency, const std::string& lastId);
    void ResetActionCount();
    void LoadCurrentDuration();
    void DestroyItem();
    void OnInitFail() { DestroyItem(); }
    /// The kind's routine calls it once the reward is granted.
    void ExecuteClaimTasks();

    virtual bool CanShow();
    /// What a camera looks at to show the item.
    virtual engine::Transform& ShowPoint() { return GetTransform(); }

protected:
    /// Grants the reward; it ends with ExecuteClaimTasks, at once or after steps of its own.
    virtual engine::Routine EarnRewardRoutine() = 0;
    virtual void OnInitSuccess() = 0;
    /// Shows or hides the item's own visuals.
    virtual void SetShow(bool state, bool animated) = 0;
    void OnDestroy() override;
    virtual void Subscribe();
    virtual void UnSubscribe();
    virtual void SubButtonClicks();
    virtual void UnsubButtonClicks();
    virtual void HideEverything();
    virtual void OnShowTimerFinished();
    virtual void OnFadeTimerFinished() { ForceHide(); }
    virtual void SetHideIntervalTimer(bool state);
    virtual void OnAdComplete(bool success);
    virtual void OnAdCompleteSuccess();
    virtual void OnSceneWillChange(SceneType sceneType);
    /// The shown time stands still while this holds.
    virtual bool IsHideTimerPaused() const;
    virtual void UpdateVisuals();
    virtual std::string Currency(const std::string& currency) const { return currency; }
    virtual std::string ThirdEventId() const { return "offer"; }
    /// A kind can refuse to start.
    virtual bool IsInitializeFailed() const { return false; }

    void InvokeAction(RewardItemAction action);
    void SetShowTimer(bool state);
    void SetHideTimer(bool state);
    static void SetTimer(float duration, bool state, TimerElement& timer);
    void LoadMaxShowState();
    void EarnReward();

    RewardDuration currentDuration;
    DailyRewardActionData dailySaveData;

private:
    void OnDayChanged(bool isDay);
    void OnSceneStart(SceneType) { ResetActionCount(); }
    void OnPanelButtonClick(const std::string& id);
    void OnPanelCloseClick();
    void OnShowTimerPauseStateChanged(bool paused);
    void OnHideTimerUpdate();
    void OnMultipleCurrencyButtonClick(bool state);
    void OnPurchased();
    engine::Routine PreEarnRewardRoutine();

    RemoteRewardData _rewardData;
    RemoteStateData _stateData;
    bool _valueOverriden = false;
    float _value = 0;
    int _durationIndex = 0;
    bool _isAvailable = false;
    bool _subscribed = false;
};

}  // namespace game
