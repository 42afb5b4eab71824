/*
 * Runs the ads around a countdown. When it ends with an ad loaded, the interstitial shows at once
 * or waits, flagged in _interShowReady, for a listed action. A request pauses the game, and the
 * adapter's answer returns through the dispatcher to a completion that resumes it and updates the
 * counts. LoadInterState works out the countdown's pause from its conditions, so a change of state
 * just calls it again. The banner needs an initialized adapter and a loaded level, in either
 * order, so both events lead to LoadBanner.
 */
#include "shop/ads/ads_manager.h"

#include "engine/core/dispatcher.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/managers/game_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "idle/upgrades/cost_manager.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"

namespace game {
namespace {

// The call id used when the countdown itself shows the ad, rather than an action.
constexpr char kTimerCallId[] = "timer";
constexpr char kLevelChangeId[] = "on_single_scene_load_started";
/// How long a countdown that ended with no ad loaded waits before it looks again.
constexpr float kRetrySeconds = 10;

engine::Ref<OrbiskSDK::IAdMediationAdapter> Adapter() { return OrbiskSDK::Orbisk::AdMediationAdapter(); }

// Looks at both ends of a scene change, since the quest may be the scene just left or the current
// one.
bool IsEnteringOrLeavingQuest() {
    return SceneLoader::CurrentSceneType() == SceneType::Quest || SceneLoader::LastSceneType() == SceneType::Quest;
}

}  // namespace

const InterstitialData& AdsManager::Data() { return RemoteManager::Config().interstitialData; }

// Either switch is enough. Requests then succeed without an ad, so rewards are still granted.
bool AdsManager::IsAdWatchDisabled() const {
    return !adWatchEnabled || GameSettings::CurrentSetting()->adSettings.AdWatchDisabled();
}

// An unassigned product counts as not owned.
bool AdsManager::IsNoAdsOwned() const { return noAdsProduct && noAdsProduct->AnyPurchased(); }

void AdsManager::Init(const InterstitialData& data) {
    const auto persist = PersistManager::Instance();
    // The saved counts are published at start, not just after the next ad.
    interstitialInvoker->SetActiveState(true, persist->InterstitialAdWatchCount());
    rewardInvoker->SetActiveState(true, persist->RewardAdWatchCount());

    interstitialActivityListener->LoadRemoteData(data.stateData);
    interstitialActionListener->InitIdList(data.adCallActions);
    interstitialActionListener->onAction.Add(this, &AdsManager::OnAction);
    // Started before the pause conditions are looked at; LoadInterState at the end of Init decides
    // whether it may run.
    StartCountdown();

    if (const auto ads = Adapter()) {
        ads->PauseInterstitialTimer();  // This manager alone decides when one is due.
        // If the adapter is already up, the banner is tried now instead of waiting for its start
        // event.
        if (ads->IsInitialized()) {
            LoadBanner();
        } else {
            ads->OnInitialized().Add(this, &AdsManager::OnAdMediationInit);
        }
        ads->OnRewardedAdReady().Add(this, &AdsManager::OnRewardedAdReady);
    }

    interstitialActivityListener->onStateUpdated.Add(this, &AdsManager::OnInterstitialStateUpdated);
    interstitialActivityListenerBase->onStateUpdated.Add(this, &AdsManager::OnInterstitialStateUpdated);
    interstitialTimer->onTimerFinished.Add(this, &AdsManager::OnTimerFinished);
    SceneLoader::OnSceneStart.Add(this, &AdsManager::OnSceneStart);
    IAPManager::OnProductsGranted.Add(this, &AdsManager::OnProductsGranted);
    LoadInterState();
}

void AdsManager::OnDestroy() {
    StopWatchingCountdown();
    if (const auto ads = Adapter()) ads->OnRewardedAdReady().Remove(this, &AdsManager::OnRewardedAdReady);
    // These events are static and outlive the manager, so they must not keep a handler on it.
    SceneLoader::OnSceneStart.Remove(this, &AdsManager::OnSceneStart);
    IAPManager::OnProductsGranted.Remove(this, &AdsManager::OnProductsGranted);
    if (interstitialActionListener) interstitialActionListener->onAction.Remove(this, &AdsManager::OnAction);
}

// Interstitials.

void AdsManager::StartCountdown() { interstitialTimer->StartTimer(Data().duration); }

void AdsManager::LoadInterState() {
    if (!Data().enabled) {
        // With interstitials off in the remote data, the subscriptions go too, so state changes
        // and the timer's end are no longer heard.
        StopWatchingCountdown();
        return interstitialTimer->SetIsPaused(true);
    }
    // Worked out afresh rather than toggled, so the order in which the conditions change does not
    // matter.
    interstitialTimer->SetIsPaused(_interShowing || IsNoAdsOwned() || !interstitialActivityListener->IsStateActive() ||
                                   !interstitialActivityListenerBase->IsStateActive());
}

// Tests each reference, because it also runs from OnDestroy, when they may be gone.
void AdsManager::StopWatchingCountdown() {
    if (interstitialActivityListener) interstitialActivityListener->onStateUpdated.RemoveAll(this);
    if (interstitialActivityListenerBase) interstitialActivityListenerBase->onStateUpdated.RemoveAll(this);
    if (interstitialTimer) interstitialTimer->onTimerFinished.RemoveAll(this);
}

void AdsManager::OnTimerFinished() {
    const auto ads = Adapter();
    // With no ad loaded, the same timer runs for the retry time, so this handler comes round again
    // until there is one.
    if (!ads || !ads->IsInterstitialAdReady()) return interstitialTimer->StartTimer(kRetrySeconds);
    if (Data().timerBased) return ShowDueInterstitial(kTimerCallId);
    // The timer is not restarted here. The next suitable action shows the ad, and its completion
    // starts a full countdown.
    _interShowReady = true;
}

void AdsManager::OnAction(const std::string& id) {
    // The ready flag stays set, so a due ad is put off to the next action and not lost.
    if (id == kLevelChangeId && IsEnteringOrLeavingQuest()) return;
    // Brings the pause up to date first, because the test below reads it as the sum of the
    // conditions.
    LoadInterState();
    if (_interShowReady && !interstitialTimer->IsPaused()) ShowDueInterstitial(id);
}

void AdsManager::ShowDueInterstitial(const std::string& id) {
    // Restarts the countdown whatever the answer, so a failed show also waits a full duration
    // before the next try.
    ShowInterstitialAd(id, [this](bool) { StartCountdown(); });
}

void AdsManager::ShowInterstitialAd(const std::string& id, Completion onComplete) {
    // Not shown, and not counted: nothing was asked of the ad network.
    if (IsNoAdsOwned()) {
        if (onComplete) onComplete(false);
        return;
    }
    _interstitialCallId = id;
    PauseForAd();
    // Set before LoadInterState, which reads it to stop the countdown behind the ad.
    _interShowing = true;
    LoadInterState();

    // The game is paused by now, so each way out from here must go through OnInterstitialComplete,
    // which balances PauseForAd.
    if (IsAdWatchDisabled()) return OnInterstitialComplete(true, onComplete);
    if (!Adapter()) return OnInterstitialComplete(false, onComplete);
    AskAdapter([](Completion callback) { Adapter()->ShowInterstitialAd(std::move(callback)); },
               [this, onComplete](bool result) { OnInterstitialComplete(result, onComplete); });
}

void AdsManager::OnInterstitialComplete(bool result, const Completion& onComplete) {
    ResumeAfterAd();
    _interShowing = false;
    // The countdown of a waiting interstitial has stopped, and another feature's request would not restart it.
    if (std::exchange(_interShowReady, false)) StartCountdown();

    const auto persist = PersistManager::Instance();
    // The result is not looked at here: a request that failed is counted as well.
    persist->SetInterstitialAdWatchCount(persist->InterstitialAdWatchCount() + 1);
    interstitialInvoker->SetActiveState(true, persist->InterstitialAdWatchCount());
    // Comes after _interShowing is cleared, so the countdown can run again if the other conditions
    // allow it.
    LoadInterState();
    if (onComplete) onComplete(result);
    OnInterstitialWatched.Raise();
}

// Rewarded ads.

void AdsManager::ShowRewardedAd(Completion onComplete) {
    // These two exits come before PauseForAd. That is why the resume sits in the adapter's
    // callback and not in OnAdActionComplete.
    if (IsAdWatchDisabled()) return OnAdActionComplete(true, onComplete);
    if (!Adapter()) return OnAdActionComplete(false, onComplete);

    PauseForAd();
    AskAdapter([](Completion callback) { Adapter()->ShowRewardedAd(std::move(callback)); },
               [this, onComplete](bool result) {
                   ResumeAfterAd();
                   OnAdActionComplete(result, onComplete);
               });
}

void AdsManager::OnAdActionComplete(bool result, const Completion& onComplete) {
    if (result) {
        const float delay = Data().adWatchAddTimer;
        // A watched ad puts off the interstitial. With adWatchAddTimer at 60 and 100 seconds left,
        // 160 remain; if one was already due, it is withdrawn and the ended timer starts again
        // with 60.
        if (std::exchange(_interShowReady, false)) {
            interstitialTimer->StartTimer(delay);
        } else {
            interstitialTimer->AddCountdown(delay);
        }
        const auto persist = PersistManager::Instance();
        persist->SetRewardAdWatchCount(persist->RewardAdWatchCount() + 1);
        rewardInvoker->SetActiveState(true, persist->RewardAdWatchCount());
    }
    if (onComplete) onComplete(result);
}

void AdsManager::OnRewardedAdReady() {
    // Queued because the adapter's event may come from another thread, and the listeners of the
    // currency event should not run there.
    engine::Dispatcher::Enqueue([] { CostManager::OnCurrencyUpdated.Raise(); });
}

// Both full-screen formats.

void AdsManager::AskAdapter(const std::function<void(Completion)>& show, Completion then) {
    // The adapter may answer on another thread.
    const auto callback = [self = engine::Ref<AdsManager>(this), then = std::move(then)](bool result) {
        engine::Dispatcher::Enqueue([self, then, result] {
            // The manager may be destroyed before the queued work runs.
            if (self) then(result);
        });
    };
    try {
        show(callback);
    } catch (const std::exception& error) {
        engine::Log::Warning("No ad was shown: {}", error.what());
        // A throw becomes an ordinary failed answer by the same queued route, so the caller still
        // gets to resume the game.
        callback(false);
    }
}

void AdsManager::PauseForAd() {
    ++_openRequests;
    GameManager::Instance()->PauseGame();
}

void AdsManager::ResumeAfterAd() {
    // With two requests open, the first answer leaves the count at 1 and the game paused; the
    // second brings it to 0 and resumes.
    if (--_openRequests == 0) GameManager::Instance()->ResumeGame();
}

// The banner.

void AdsManager::SetBanner(bool state) {
    const auto ads = Adapter();
    // Without an adapter the flag keeps its value and no event is raised.
    if (!ads) return;
    state ? ads->ShowBannerAd() : ads->HideBannerAd();
    _isBannerActive = state;
    OnBannerStateChanged.Raise();
}

void AdsManager::LoadBanner() {
    const auto ads = Adapter();
    // Returns quietly while either the adapter or the level is not ready; the event for the
    // missing one calls again.
    if (!ads || !ads->IsInitialized() || !SceneLoader::IsLevelLoaded()) return;
    if (RemoteManager::Config().bannerData.enabled && !IsNoAdsOwned()) return SetBanner(true);

    // Turned off remotely or by ownership, the banner is hidden, and neither start event needs
    // watching any more.
    SetBanner(false);
    StopWatchingAdapterStart();
    SceneLoader::OnSceneStart.Remove(this, &AdsManager::OnSceneStart);
}

void AdsManager::OnProductsGranted() {
    // Any grant arrives here, so ownership is checked again. If the product is owned, a due
    // interstitial is dropped and LoadInterState stops the countdown.
    if (!IsNoAdsOwned()) return;
    _interShowReady = false;
    if (_isBannerActive) SetBanner(false);
    LoadInterState();
}

void AdsManager::OnAdMediationInit() {
    LoadBanner();
    StopWatchingAdapterStart();
}

// If the adapter is not up yet at this point, OnAdMediationInit makes the next attempt.
void AdsManager::OnSceneStart() {
    LoadBanner();
    SceneLoader::OnSceneStart.Remove(this, &AdsManager::OnSceneStart);
}

// Needs an adapter: LoadBanner has tested for one by then, and OnAdMediationInit is called by one.
void AdsManager::StopWatchingAdapterStart() { Adapter()->OnInitialized().Remove(this, &AdsManager::OnAdMediationInit); }

}  // namespace game
