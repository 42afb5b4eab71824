/*
 * Ties a reward item's timers, conditions and popup together. Init subscribes to both listeners
 * and to the popup's panel, and each change of state then leads to LoadShowState, which pauses or
 * runs the show timer. The popup can be swapped before or after Init, and `_initialized` tells
 * which of the two methods has to wire the new one. OnDestroy takes the subscriptions back.
 */
#include "shop/rewards/reward_refs.h"

#include "engine/ui/label.h"
#include "engine/world/scene_object.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/rewards/rewarded_data.h"

namespace game {

void RewardPanelReferenceHolder::SetValuesWithId(const std::string& title, const std::string& description,
                                                 const std::string& outside, float value) {
    if (popupTitle) popupTitle->SetText(KelvoStudio::StringExtensions::FormatByItemValue(title, value));
    if (popupDescription)
        popupDescription->SetText(KelvoStudio::StringExtensions::FormatByItemValue(description, value));
    if (outsideDescription)
        outsideDescription->SetText(KelvoStudio::StringExtensions::FormatByItemValue(outside, value));
}

void RewardBaseRefs::Init(const RemoteRewardData& data, const RemoteStateData& remoteStateData) {
    // Read once and kept: InvokeShow relies on this flag alone, so it does nothing before Init or
    // without an invoker.
    _invokeShowState = showInvoker && showInvoker->CanInvoke();
    if (listener) {
        listener->LoadRemoteData(remoteStateData);
        listener->onStateUpdated.Add(this, &RewardBaseRefs::OnStateUpdated);
    }
    if (baseListener) baseListener->onStateUpdated.Add(this, &RewardBaseRefs::OnStateUpdated);
    WirePopup(true);
    _initialized = true;
    // Comes after the subscriptions, so that a state raised during these calls already reaches
    // OnStateUpdated.
    if (listener) listener->ForceLoadActivity();
    if (baseListener) baseListener->ForceLoadActivity();
    LoadCurrencyButton(data);
    // Needed even after the calls above, because an item with neither listener gets no state
    // update to set its timer.
    LoadShowState();
}

void RewardBaseRefs::OnDestroy() {
    if (!_initialized) return;
    if (listener) listener->onStateUpdated.Remove(this, &RewardBaseRefs::OnStateUpdated);
    if (baseListener) baseListener->onStateUpdated.Remove(this, &RewardBaseRefs::OnStateUpdated);
    WirePopup(false);
}

// Acts on whichever popup `uiRefs` holds at the moment, so handlers must be removed before
// `uiRefs` is pointed elsewhere.
void RewardBaseRefs::WirePopup(bool subscribe) {
    if (!uiRefs || !uiRefs->panel) return;
    ToggleablePanel& panel = *uiRefs->panel;
    if (subscribe) {
        panel.onWillShow.Add(this, &RewardBaseRefs::OnWillShow);
        panel.onWillHide.Add(this, &RewardBaseRefs::OnWillHide);
    } else {
        panel.onWillShow.Remove(this, &RewardBaseRefs::OnWillShow);
        panel.onWillHide.Remove(this, &RewardBaseRefs::OnWillHide);
    }
}

void RewardBaseRefs::OnWillShow() {
    if (uiRefs) uiRefs->activityPack.SetEnabled(true);
}

void RewardBaseRefs::OnWillHide() {
    if (uiRefs) uiRefs->activityPack.SetEnabled(false);
}

void RewardBaseRefs::LoadIAPPanel() {
    if (!uiRefsIAP) return;
    // The plain popup is unhooked while `uiRefs` still refers to it, since it is destroyed on the
    // next line.
    WirePopup(false);
    if (uiRefs) engine::Destroy(uiRefs->GetObject());
    uiRefs = uiRefsIAP;
    uiRefs->GetObject().SetActive(true);
    // Before Init the wiring is left to Init; doing it here too would add each handler twice.
    if (_initialized) WirePopup(true);
}

// Works on the popup in use at the time. LoadIAPPanel does not call it, so a popup swapped in
// after Init gets its price only from a further call.
void RewardBaseRefs::LoadCurrencyButton(const RemoteRewardData& data) {
    if (!uiRefs || !uiRefs->multipleCurrencyButton) return;
    MultipleCurrencyButton& button = *uiRefs->multipleCurrencyButton;
    if (!data.currencyCost || !data.currencyCost->IsValid()) {
        button.GetObject().SetActive(false);
        return;
    }
    button.AddCurrencyLayout(*data.currencyCost);
}

void RewardBaseRefs::LoadShowState() {
    if (!showTimer) return;
    // A listener that is not set counts as a condition that holds.
    const bool remoteHolds = !listener || listener->IsStateActive();
    const bool sceneHolds = !baseListener || baseListener->IsStateActive();
    // With the remote side true and the scene side false, !(true && false) is true and the timer
    // is paused. When both are true, only `_maxClaimState` can still pause it.
    showTimer->SetIsPaused(!(remoteHolds && sceneHolds) || _maxClaimState);
}

// Only stores the flag; the show timer follows at the next LoadShowState.
void RewardBaseRefs::SetMaxClaimState(bool state) { _maxClaimState = state; }

void RewardBaseRefs::SetHideTimerPause(bool paused) {
    if (hideTimer) hideTimer->SetIsPaused(paused);
    if (hideIntervalTimer) hideIntervalTimer->SetIsPaused(paused);
}

void RewardBaseRefs::InvokeShow(bool state) {
    if (_invokeShowState) showInvoker->SetActiveState(state, 0);
}

void RewardBaseRefs::UpdateVisuals(const RemoteRewardData& data, float value) {
    if (uiRefs && uiRefs->panelReferenceHolder) {
        uiRefs->panelReferenceHolder->SetValuesWithId(data.popupTitle, data.popupDescription, data.outsideTitle, value);
    }
}

bool RewardBaseRefs::IsPopupShowing() const { return uiRefs && uiRefs->panel && uiRefs->panel->IsShowing(); }

void RewardBaseRefs::HidePopup(bool animated) {
    if (uiRefs && uiRefs->panel) uiRefs->panel->SetActivity(false, animated);
}

}  // namespace game
