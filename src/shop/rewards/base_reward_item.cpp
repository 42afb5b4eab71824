/*
 * Runs the cycle of an offer that waits, shows for a while and waits again. Init ties the item to
 * its remote records, starts the show timer and subscribes; when that timer ends the item shows
 * and the hide timer starts, and when that one ends ForceHide begins the next wait. An ad, a price
 * or a shop purchase leads to EarnReward, whose derived routine grants the reward and calls
 * ExecuteClaimTasks to go back to waiting. Actions reach the listeners and the day's counts
 * through InvokeAction. The timers and the popup belong to baseRefs, which has to be set before
 * Init.
 */
#include "shop/rewards/base_reward_item.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/world/scene_object.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/ids/id_holder.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/timers/timer_element.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "shop/rewards/iap/reward_iap_handler.h"
#include "shop/rewards/reward_item_action_saver.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/ui/reward_item_panel.h"

namespace game {
namespace {

/// Without a remote show cycle.
constexpr RewardDuration kDefaultDuration{120, 30, 10};
// Added to each hide interval: an interval of 10 runs for 10.25.
constexpr float kHideIntervalMargin = 0.25f;

}  // namespace

const std::string& BaseRewardItem::Id() const {
    // Static, so that a reference can be returned even without an idHolder.
    static const std::string kNone;
    return idHolder ? idHolder->ID() : kNone;
}

void BaseRewardItem::SetItemValue(float value) {
    _value = value;
    // The flag marks the override, not the value, so 0 can be set as well.
    _valueOverriden = true;
    UpdateVisuals();
}

void BaseRewardItem::Init() {
    const RemoteRewardData* data = RemoteManager::Config().rewardedData.GetValue(Id());
    const RemoteStateData* state = RemoteManager::Config().gameStateData.Find(Id());
    // An item that lacks either remote record, or whose kind refuses to start, is destroyed before
    // it starts a timer or subscribes.
    if (!data || !state || IsInitializeFailed()) {
        DestroyItem();
        return;
    }
    _isAvailable = true;
    _stateData = *state;
    _rewardData = *data;
    if (iapPanelActive && rewardIAPHandler) {
        rewardIAPHandler->Init();
        if (rewardIAPHandler->CanShow()) baseRefs->LoadIAPPanel();
    }
    // Calls SetShow directly, because SetShowState does nothing for an item that already answers
    // as hidden. No Hide action is raised for this first state.
    SetShow(false, false);
    // Has to run before SetShowTimer, which reads currentDuration.
    LoadCurrentDuration();
    baseRefs->Init(_rewardData, _stateData);
    SetShowTimer(true);
    Subscribe();
    UpdateVisuals();
    ResetActionCount();
    // The day's counts are loaded before LoadMaxShowState compares them with the daily cap.
    if (RewardItemActionSaver::HasInstance()) dailySaveData = RewardItemActionSaver::Instance()->GetDailyData(Id());
    LoadMaxShowState();
    OnInitSuccess();
}

void BaseRewardItem::DestroyItem() {
    _isAvailable = false;
    engine::Destroy(GetObject());
}

void BaseRewardItem::OnDestroy() {
    _isAvailable = false;
    UnSubscribe();
}

void BaseRewardItem::LoadCurrentDuration() {
    const std::vector<RewardDuration>& durations = _rewardData.rewardDurations;
    if (durations.empty()) {
        currentDuration = kDefaultDuration;
        return;
    }
    // Past the end the last entry repeats: with three entries, indices 0, 1 and 2 use their own,
    // and 3 or more use entry 2.
    currentDuration = durations[std::clamp(_durationIndex, 0, static_cast<int>(durations.size()) - 1)];
}

void BaseRewardItem::SetTimer(float duration, bool state, TimerElement& timer) {
    if (state) {
        timer.StartTimer(duration);
    } else {
        timer.FinishTimer(false);
    }
}

void BaseRewardItem::SetShowTimer(bool state) {
    SetTimer(static_cast<float>(currentDuration.showDuration), state, *baseRefs->showTimer);
    // Starting the wait ends both hide timers, while stopping it leaves them alone.
    if (!state) return;
    SetHideTimer(false);
    SetHideIntervalTimer(false);
}

void BaseRewardItem::SetHideTimer(bool state) {
    SetTimer(static_cast<float>(currentDuration.hideDuration), state, *baseRefs->hideTimer);
}

void BaseRewardItem::SetHideIntervalTimer(bool state) {
    // This timer is optional; the show and hide timers are not.
    if (!baseRefs->hideIntervalTimer) return;
    SetTimer(static_cast<float>(currentDuration.hideInterval) + kHideIntervalMargin, state,
             *baseRefs->hideIntervalTimer);
}

void BaseRewardItem::Subscribe() {
    // Keeps a second call from adding the same handlers again.
    if (_subscribed) return;
    _subscribed = true;
    SubButtonClicks();
    DayCycleManager::onDayChanged.Add(this, &BaseRewardItem::OnDayChanged);
    SceneLoader::OnSceneWillChange.Add(this, &BaseRewardItem::OnSceneWillChange);
    SceneLoader::OnSceneStart.Add(this, &BaseRewardItem::OnSceneStart);
    RewardItemPanel::OnPanelButtonClick.Add(this, &BaseRewardItem::OnPanelButtonClick);
    RewardBaseRefs& refs = *baseRefs;
    if (refs.uiRefs && refs.uiRefs->panel) {
        ToggleablePanel& panel = *refs.uiRefs->panel;
        panel.onWillHide.Add(this, &BaseRewardItem::UpdateHideTimerState);
        panel.onWillShow.Add(this, &BaseRewardItem::UpdateHideTimerState);
        if (panel.closeButton) panel.closeButton->onClick.Add(this, &BaseRewardItem::OnPanelCloseClick);
    }
    refs.showTimer->onTimerFinished.Add(this, &BaseRewardItem::OnShowTimerFinished);
    refs.hideTimer->onTimerFinished.Add(this, &BaseRewardItem::OnFadeTimerFinished);
    refs.showTimer->onPauseStateChanged.Add(this, &BaseRewardItem::OnShowTimerPauseStateChanged);
    refs.hideTimer->onTimerUpdate.Add(this, &BaseRewardItem::OnHideTimerUpdate);
}

void BaseRewardItem::UnSubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    UnsubButtonClicks();
    DayCycleManager::onDayChanged.Remove(this, &BaseRewardItem::OnDayChanged);
    SceneLoader::OnSceneWillChange.Remove(this, &BaseRewardItem::OnSceneWillChange);
    SceneLoader::OnSceneStart.Remove(this, &BaseRewardItem::OnSceneStart);
    RewardItemPanel::OnPanelButtonClick.Remove(this, &BaseRewardItem::OnPanelButtonClick);
    // The references may be gone by the time the item is destroyed, so the global events are
    // removed before this point.
    if (!baseRefs) return;
    RewardBaseRefs& refs = *baseRefs;
    if (refs.uiRefs && refs.uiRefs->panel) {
        ToggleablePanel& panel = *refs.uiRefs->panel;
        panel.onWillHide.Remove(this, &BaseRewardItem::UpdateHideTimerState);
        panel.onWillShow.Remove(this, &BaseRewardItem::UpdateHideTimerState);
        if (panel.closeButton) panel.closeButton->onClick.Remove(this, &BaseRewardItem::OnPanelCloseClick);
    }
    if (refs.showTimer) {
        refs.showTimer->onTimerFinished.Remove(this, &BaseRewardItem::OnShowTimerFinished);
        refs.showTimer->onPauseStateChanged.Remove(this, &BaseRewardItem::OnShowTimerPauseStateChanged);
    }
    if (refs.hideTimer) {
        refs.hideTimer->onTimerFinished.Remove(this, &BaseRewardItem::OnFadeTimerFinished);
        refs.hideTimer->onTimerUpdate.Remove(this, &BaseRewardItem::OnHideTimerUpdate);
    }
}

void BaseRewardItem::SubButtonClicks() {
    RewardUIReferenceHolder* ui = baseRefs->uiRefs.Get();
    if (!ui) return;
    if (ui->rewardAdButton) ui->rewardAdButton->onAdComplete.Add(this, &BaseRewardItem::OnAdComplete);
    if (ui->multipleCurrencyButton) {
        ui->multipleCurrencyButton->onClick.Add(this, &BaseRewardItem::OnMultipleCurrencyButtonClick);
    }
    if (iapPanelActive && rewardIAPHandler) rewardIAPHandler->onPurchased.Add(this, &BaseRewardItem::OnPurchased);
}

void BaseRewardItem::UnsubButtonClicks() {
    RewardUIReferenceHolder* ui = baseRefs ? baseRefs->uiRefs.Get() : nullptr;
    if (ui && ui->rewardAdButton) ui->rewardAdButton->onAdComplete.Remove(this, &BaseRewardItem::OnAdComplete);
    if (ui && ui->multipleCurrencyButton) {
        ui->multipleCurrencyButton->onClick.Remove(this, &BaseRewardItem::OnMultipleCurrencyButtonClick);
    }
    // Does not ask iapPanelActive, so the handler is removed even if the flag has changed since it
    // was added.
    if (rewardIAPHandler) rewardIAPHandler->onPurchased.Remove(this, &BaseRewardItem::OnPurchased);
}

void BaseRewardItem::HideEverything() {
    SetShowState(false, true);
    baseRefs->HidePopup(true);
}

bool BaseRewardItem::CanShow() { return !iapPanelActive || (rewardIAPHandler && rewardIAPHandler->CanShow()); }

// One that cannot show now waits until its timer is started again: by a hide, a claim or a new day.
void BaseRewardItem::OnShowTimerFinished() {
    if (!CanShow()) return;
    // Takes effect at the next LoadCurrentDuration, as in ForceHide. The hide timers below still
    // use the entry that timed the wait: entry 0 gives both the first wait and the first shown
    // time.
    ++_durationIndex;
    SetHideTimer(true);
    SetHideIntervalTimer(true);
    SetShowState(true, true);
    SendEvent("reward", "show");
}

// Begins a new wait even for an item that is already hidden, where only the last call does
// nothing. The duration is loaded first, because SetShowTimer uses it.
void BaseRewardItem::ForceHide() {
    LoadCurrentDuration();
    SetHideIntervalTimer(false);
    SetShowTimer(true);
    SetShowState(false, true);
}

void BaseRewardItem::SetShowState(bool state, bool animated) {
    // Show and Hide are raised only on a real change. This relies on the derived SetShow changing
    // what IsShowing answers.
    if (state == IsShowing()) return;
    activityPack.SetEnabled(state);
    if (!state) {
        baseRefs->HidePopup(animated);
        if (baseRefs->fillBarController) baseRefs->fillBarController->SetFillAmount(0);
    }
    UpdateHideTimerState();
    SetShow(state, animated);
    InvokeAction(state ? RewardItemAction::Show : RewardItemAction::Hide);
    baseRefs->InvokeShow(state);
}

void BaseRewardItem::OnShowTimerPauseStateChanged(bool paused) {
    // Pausing the show timer while the item shows takes it off and begins a new wait. Resuming, or
    // a pause while it is hidden, changes nothing.
    if (!paused || !IsShowing()) return;
    HideEverything();
    SetShowTimer(true);
}

void BaseRewardItem::OnHideTimerUpdate() {
    if (baseRefs->fillBarController) baseRefs->fillBarController->SetFillAmount(baseRefs->hideTimer->RemainingRatio());
}

void BaseRewardItem::UpdateHideTimerState() { baseRefs->SetHideTimerPause(IsHideTimerPaused()); }

// An open popup holds the hide timer, so the offer does not run out while the player is looking at
// it.
bool BaseRewardItem::IsHideTimerPaused() const { return baseRefs->IsPopupShowing(); }

void BaseRewardItem::LoadMaxShowState() {
    const int cap = _rewardData.maxClaimPerIrlDay;
    // A cap of 0 or less means no limit. With a cap of 3, claim counts of 0 to 2 pass false, and 3
    // or more pass true.
    baseRefs->SetMaxClaimState(cap > 0 && dailySaveData.claim >= cap);
    baseRefs->LoadShowState();
}

void BaseRewardItem::OnAdComplete(bool success) {
    if (success) OnAdCompleteSuccess();
}

void BaseRewardItem::OnAdCompleteSuccess() {
    // Raised as soon as the ad has succeeded; ClaimStart follows from EarnReward after the remote
    // delay. The price and shop paths have no such delay and raise only ClaimStart.
    InvokeAction(RewardItemAction::ClaimPreStart);
    baseRefs->HidePopup(true);
    StartRoutine(PreEarnRewardRoutine());
    SendEvent("reward", "buy");
}

engine::Routine BaseRewardItem::PreEarnRewardRoutine() {
    co_await engine::Seconds(RemoteManager::Config().rewardedData.adWatchEarnRewardDelay);
    EarnReward();
}

// The button has taken the price already.
void BaseRewardItem::OnMultipleCurrencyButtonClick(bool state) {
    if (!state) return;
    baseRefs->HidePopup(true);
    EarnReward();
    const RewardUIReferenceHolder* ui = baseRefs->uiRefs.Get();
    // The reward is on its way by now, so a missing layout costs only the analytics event. Where a
    // price has several currencies, the first one is reported.
    if (!ui || !ui->multipleCurrencyButton || !ui->multipleCurrencyButton->currencyLayoutHandler) return;
    if (const auto currency = ui->multipleCurrencyButton->currencyLayoutHandler->GetCurrencyIdAt(0)) {
        SendEvent(*currency, "buy");
    }
}

void BaseRewardItem::OnPurchased() {
    baseRefs->HidePopup(true);
    EarnReward();
}

void BaseRewardItem::EarnReward() {
    InvokeAction(RewardItemAction::ClaimStart);
    // The kind's routine has to reach ExecuteClaimTasks: without it no Claimed action is raised
    // and the daily cap is not checked again.
    StartRoutine(EarnRewardRoutine());
}

void BaseRewardItem::ExecuteClaimTasks() {
    // Comes before LoadMaxShowState, because InvokeAction hands the action to dailySaveData, whose
    // claim count is then compared with the cap.
    InvokeAction(RewardItemAction::Claimed);
    SetShowState(false, true);
    SetShowTimer(true);
    LoadMaxShowState();
}

// The item's own listeners hear the action first, then the global ones, then the invoker. The
// day's data is updated last, so a listener that reads DailySaveData does not see this action
// counted yet.
void BaseRewardItem::InvokeAction(RewardItemAction action) {
    onActionTriggered.Raise(action);
    OnActionTriggered.Raise(action, *this);
    baseRefs->rewardItemActionInvoker.Invoke(action);
    dailySaveData.UpdateAction(Id(), action);
}

void BaseRewardItem::ResetActionCount() { baseRefs->rewardItemActionInvoker.Reset(); }

void BaseRewardItem::OnSceneWillChange(SceneType /*sceneType*/) {
    ForceHide();
    ResetActionCount();
}

// An item on show stays on show into the new day.
void BaseRewardItem::OnDayChanged(bool isDay) {
    if (isDay) {
        _durationIndex = 0;
        LoadCurrentDuration();
        // Starts the timer directly, as SetShowTimer would also end the hide timers, and an item
        // on show would lose the one that takes it off.
        baseRefs->showTimer->StartTimer(static_cast<float>(currentDuration.showDuration));
    }
    ResetActionCount();
}

void BaseRewardItem::OnPanelButtonClick(const std::string& id) {
    // The event is shared by the items, so each one picks out its own id.
    if (id != Id()) return;
    if (IsShowing()) {
        ForceHide();
    } else {
        // Takes the same path as the timer, so CanShow can still refuse.
        OnShowTimerFinished();
    }
}

void BaseRewardItem::OnPanelCloseClick() { SendEvent("reward", "skip"); }

void BaseRewardItem::UpdateVisuals() { baseRefs->UpdateVisuals(_rewardData, ItemValue()); }

// A kind can change the third word and the currency through ThirdEventId and Currency. Without an
// analytics manager the event is dropped.
void BaseRewardItem::SendEvent(const std::string& currency, const std::string& lastId) {
    if (!AnalyticsManager::HasInstance()) return;
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), eventId, ThirdEventId(), Currency(currency), lastId,
                                            true);
}

}  // namespace game
