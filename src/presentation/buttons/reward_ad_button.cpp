/*
 * Counts finished rewarded ads towards a reward. A click asks AdsManager for an ad, its result
 * comes back to OnRewardWatchComplete, and enough successes raise onAdComplete with true and start
 * the count again. LoadActivity works out whether the button can be pressed from the enabled flag
 * and the adapter's ready state, so it runs again when either is reported to change.
 * RewardButtonProgressListener redraws its label on every progress event.
 */
#include "presentation/buttons/reward_ad_button.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "shop/ads/ads_manager.h"

namespace game {

using OrbiskSDK::Orbisk;

void RewardAdButton::OnEnable() {
    LoadActivity();
    if (const auto ads = Orbisk::AdMediationAdapter()) {
        ads->OnRewardedAdReady().Add(this, &RewardAdButton::OnRewardedAdReady);
    }
    button->onClick.Add(this, &RewardAdButton::OnButtonClick);
}

void RewardAdButton::OnDisable() {
    if (const auto ads = Orbisk::AdMediationAdapter()) {
        ads->OnRewardedAdReady().Remove(this, &RewardAdButton::OnRewardedAdReady);
    }
    if (button) button->onClick.Remove(this, &RewardAdButton::OnButtonClick);
}

// Lowering the count to what has already been watched grants nothing by itself; the next
// successful ad does, as the test there is >=.
void RewardAdButton::SetRewardWatchCount(int count) {
    rewardWatchCount = count;
    onAdProgressUpdated.Raise();
}

void RewardAdButton::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    LoadActivity();
}

std::string RewardAdButton::AdProgress() const { return fmt::format("{0}/{1}", _watchedCount, rewardWatchCount); }

void RewardAdButton::LoadActivity() {
    const auto ads = Orbisk::AdMediationAdapter();
    button->SetInteractable(_isEnabled && ads && ads->IsRewardedAdReady());
}

void RewardAdButton::OnRewardedAdReady() {
    // Queued, so the button is touched when the dispatcher runs and not inside the adapter's
    // event.
    engine::Dispatcher::Enqueue(this, [this] { LoadActivity(); });
}

void RewardAdButton::OnButtonClick() {
    // The ad may outlast this component, so the callback holds a Ref and drops the result if the
    // button is gone.
    AdsManager::Instance()->ShowRewardedAd([self = engine::Ref<RewardAdButton>(this)](bool state) {
        if (self) self->OnRewardWatchComplete(state);
    });
}

void RewardAdButton::OnRewardWatchComplete(bool state) { state ? ProgressAdComplete() : onAdComplete.Raise(false); }

void RewardAdButton::ProgressAdComplete() {
    // With rewardWatchCount at 3, the third success brings the count to 3 and resets it before
    // either event, so listeners then read "0/3" and not "3/3". A rewardWatchCount of 1 or less
    // completes on every successful ad.
    if (++_watchedCount >= rewardWatchCount) {
        _watchedCount = 0;
        onAdComplete.Raise(true);
    }
    onAdProgressUpdated.Raise();
}

void RewardButtonProgressListener::OnEnable() {
    rewardAdButton->onAdProgressUpdated.Add(this, &RewardButtonProgressListener::OnAdProgressChanged);
    // Progress made while this was disabled was not heard, so the label is brought up to date at
    // once.
    OnAdProgressChanged();
}

void RewardButtonProgressListener::OnDisable() {
    if (rewardAdButton) rewardAdButton->onAdProgressUpdated.RemoveAll(this);
}

void RewardButtonProgressListener::OnAdProgressChanged() { progressText->SetText(rewardAdButton->AdProgress()); }

}  // namespace game
