/*
 * Runs interstitial and rewarded ads from loading to closing. A load leaves a new record and
 * raises the ready event, showing stores the caller's completion and pauses the session, and the
 * hidden or display-failed event resumes the session, answers the caller and loads the next ad. A
 * failed load waits and tries again. ShowRewardedAd may hand its request to an interstitial, and
 * OnFrame shows interstitials by time. The screen flags must be right before Complete runs, as the
 * caller may ask for another ad from within it.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "services_sdk/adapters/ad_mediation/ad_impression.h"
#include "services_sdk/adapters/ad_mediation/ad_mediation_adapter.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/core/utilities/session_utils.h"

namespace OrbiskAdMediation {

using namespace OrbiskSDK;
using platform::AdMediation;

namespace {

/// The wait after a failed load doubles this many times.
constexpr int kMaxRetryExponent = 6;
/// How soon the timer looks again when it found no interstitial ready.
constexpr float kTimerRetrySeconds = 10;

// An empty completion is allowed; the timer in OnFrame passes one.
void Refuse(const IAdMediationAdapter::Completion& onComplete) {
    if (onComplete) onComplete(false);
}

// Makes a new impression rather than changing the old one, so whoever still shares the old one
// keeps its values.
void AttachImpression(Ad* ad, AdType type, const platform::AdInfo& adInfo) {
    if (ad) ad->AdImpression = std::make_shared<AdImpression>(ad->Id, type, adInfo);
}

void RecordPurpose(Ad* ad, std::optional<AdCategory> category, std::optional<AdSource> source,
                   const std::string& item) {
    if (!ad) return;
    // Absent values are written too, so that nothing from an earlier show stays on the record.
    ad->Category = category;
    ad->Source = source;
    ad->Item = item;
}

}  // namespace

void AdMediationAdapter::Complete(bool success) {
    // Taken out first, since the completion may show the next ad.
    if (const Completion onComplete = std::exchange(_adCompletionCallback, {})) onComplete(success);
}

engine::Routine AdMediationAdapter::RetryLoad(int attempt, void (AdMediationAdapter::*load)()) {
    // Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on the wait stays at 64.
    co_await engine::Seconds(1 << std::min(attempt, kMaxRetryExponent));
    (this->*load)();
}

// Interstitials.

void AdMediationAdapter::SetUpInterstitial() {
    if (!StarterConfig().IsInterstitialAdsEnabled) return LogAlways("Interstitial ad is disabled");
    platform::AdEvents& events = AdMediation::Get().Events(_interstitialAdUnit.format);
    events.onLoaded.Add(this, &AdMediationAdapter::OnInterstitialLoaded);
    events.onLoadFailed.Add(this, &AdMediationAdapter::OnInterstitialLoadFailed);
    events.onDisplayFailed.Add(this, &AdMediationAdapter::OnInterstitialDisplayFailed);
    events.onHidden.Add(this, &AdMediationAdapter::OnInterstitialHidden);
    WatchRevenue(_interstitialAdUnit, AdType::Interstitial);
    if (StarterConfig().IsLoadAdsOnStart) LoadInterstitial();
}

bool AdMediationAdapter::CanServeInterstitials() const {
    return !StarterConfig().IsAdsOff && VerifyConditions(StarterConfig().IsInterstitialAdsEnabled, _interstitialAdUnit);
}

void AdMediationAdapter::LoadInterstitial() {
    // The checks run on each call, so a retry that comes after ads were turned off asks for
    // nothing, and the chain of retries ends.
    if (CanServeInterstitials()) AdMediation::Get().Load(_interstitialAdUnit);
}

void AdMediationAdapter::OnInterstitialLoaded(const AdInfo& adInfo) {
    Log("Interstitial loaded");
    _interstitialAd = std::make_unique<InterstitialAd>(AdExtensions::New<InterstitialAd>());
    _interstitialRetryAttempt = 0;
    AttachImpression(_interstitialAd.get(), AdType::Interstitial, adInfo);
    if (ContainsAdStatus({AdStatus::Load})) InterstitialAd::Loaded(_interstitialAd.get());
    // Raised last, when the record and its impression are in place, since a listener may show the
    // ad at once.
    _onInterstitialAdReady.Raise();
}

void AdMediationAdapter::OnInterstitialLoadFailed(const AdError& error) {
    Log("Interstitial failed to load with error code: " + error.name);
    if (ContainsAdStatus({AdStatus::LoadFail})) InterstitialAd::LoadFailed(_interstitialAd.get(), error);
    StartRoutine(RetryLoad(++_interstitialRetryAttempt, &AdMediationAdapter::LoadInterstitial));
}

void AdMediationAdapter::ShowInterstitialAd(Completion onComplete, OptionalCategory category, OptionalSource source,
                                            const std::string& item) {
    ShowInterstitial(AdLogic::None, std::move(onComplete), category, source, item);
}

void AdMediationAdapter::ShowInterstitialByLogic(AdLogic logic, Completion onComplete, OptionalCategory category,
                                                 OptionalSource source, const std::string& item) {
    // None marks an interstitial asked for in its own right, so it is no reason to replace a
    // rewarded ad.
    if (logic == AdLogic::None) return Refuse(onComplete);
    ShowInterstitial(logic, std::move(onComplete), category, source, item);
}

void AdMediationAdapter::ShowInterstitial(AdLogic logic, Completion onComplete, OptionalCategory category,
                                          OptionalSource source, const std::string& item) {
    ThrowIfNotInitialized();
    // There is room for one stored completion, so a second request while an ad is up is refused
    // rather than overwriting it.
    if (IsScreenTaken() || !CanServeInterstitials() || !IsInterstitialAdReady()) return Refuse(onComplete);

    RecordPurpose(_interstitialAd.get(), category, source, item);
    if (_interstitialAd) _interstitialAd->SetAdLogic(logic);
    _isShowingInterstitial = true;
    _adCompletionCallback = std::move(onComplete);
    // The flag and completion are stored and the session is paused before Show, so that a failure
    // reported during that call finds them in place.
    OnInterstitialDisplayed();
    AdMediation::Get().Show(_interstitialAdUnit);
}

void AdMediationAdapter::OnInterstitialDisplayed() {
    Log("Interstitial displayed " + _interstitialAdUnit.id);
    SessionUtils::Instance().PauseSession();
    InterstitialAd* ad = _interstitialAd.get();
    if (ContainsAdStatus({AdStatus::Show}) && ad) InterstitialAd::Showed(ad, ad->Source, ad->Category);
}

void AdMediationAdapter::OnInterstitialDisplayFailed(const AdError& error) {
    Log("Interstitial failed to display with error code: " + error.name);
    SessionUtils::Instance().ResumeSession();
    if (ContainsAdStatus({AdStatus::ShowFail})) InterstitialAd::ShowFailed(_interstitialAd.get(), error);
    // Cleared before Complete: a completion that asks for another ad would otherwise be refused by
    // IsScreenTaken.
    _isShowingInterstitial = false;
    Complete(false);
    LoadInterstitial();
}

void AdMediationAdapter::OnInterstitialHidden(const AdInfo& adInfo) {
    Log("Interstitial hidden " + adInfo.adUnitId);
    SessionUtils::Instance().ResumeSession();
    InterstitialAd* ad = _interstitialAd.get();
    // Counts the watch together with the rule that brought the ad up, or with no rule if there is
    // no record.
    MetadataTracker::IncrementAdWatchCount(AdType::Interstitial, ad ? std::optional(ad->AdLogic) : std::nullopt);
    AttachImpression(ad, AdType::Interstitial, adInfo);
    if (ContainsAdStatus({AdStatus::Close})) InterstitialAd::Closed(ad);
    _isShowingInterstitial = false;
    // An interstitial counts as a success once it is hidden, also when it stood in for a rewarded
    // ad, so that caller gets true as well.
    Complete(true);
    LoadInterstitial();
}

/// The adapter's own interstitial timer, for games that have none.
void AdMediationAdapter::OnFrame() {
    const AdConfig& config = StarterConfig();
    if (!IsInitialized() || config.IsAdsOff || !config.IsInterstitialTimeBased || _isPauseInterstitial) return;
    if (_isShowingInterstitial) {
        // The wait starts over while an interstitial is up, so it runs from the end of the last
        // one, whoever asked for it.
        _interstitialFreqTimer = 0;
        return;
    }

    _interstitialFreqTimer += engine::Time::Delta();
    if (_interstitialFreqTimer <= config.InterstitialFrequency) return;
    if (IsInterstitialAdReady()) {
        // Starts over even if the show is refused, for example under a rewarded ad.
        _interstitialFreqTimer = 0;
        return ShowInterstitialAd({});
    }
    LoadInterstitial();
    // With a frequency of 30, finding nothing ready just after 30 seconds asks for a load and sets
    // the timer to 20, so the next look comes about 10 seconds later.
    if (_interstitialFreqTimer >= kTimerRetrySeconds) {
        _interstitialFreqTimer = config.InterstitialFrequency - kTimerRetrySeconds;
    }
}

// Rewarded ads.

void AdMediationAdapter::SetUpRewarded() {
    if (!StarterConfig().IsRewardedAdsEnabled) return LogAlways("Rewarded ad is disabled");
    platform::AdEvents& events = AdMediation::Get().Events(_rewardedAdUnit.format);
    events.onLoaded.Add(this, &AdMediationAdapter::OnRewardedLoaded);
    events.onLoadFailed.Add(this, &AdMediationAdapter::OnRewardedLoadFailed);
    events.onDisplayFailed.Add(this, &AdMediationAdapter::OnRewardedDisplayFailed);
    events.onClicked.Add(this, [] { Log("Rewarded ad clicked"); });
    events.onHidden.Add(this, &AdMediationAdapter::OnRewardedHidden);
    events.onRewardReceived.Add(this, &AdMediationAdapter::OnRewardReceived);
    WatchRevenue(_rewardedAdUnit, AdType::Rewarded);
    if (StarterConfig().IsLoadAdsOnStart) LoadRewardedAd();
}

void AdMediationAdapter::LoadRewardedAd() { AdMediation::Get().Load(_rewardedAdUnit); }

void AdMediationAdapter::OnRewardedLoaded(const AdInfo& adInfo) {
    Log("Rewarded ad loaded");
    _rewardedAd = std::make_unique<RewardedAd>(AdExtensions::New<RewardedAd>());
    _rewardedRetryAttempt = 0;
    AttachImpression(_rewardedAd.get(), AdType::Rewarded, adInfo);
    if (ContainsAdStatus({AdStatus::Load})) RewardedAd::Loaded(_rewardedAd.get());
    _onRewardedAdReady.Raise();
}

void AdMediationAdapter::OnRewardedLoadFailed(const AdError& error) {
    Log("Rewarded ad failed to load with error code: " + error.name);
    if (ContainsAdStatus({AdStatus::LoadFail})) RewardedAd::LoadFailed(_rewardedAd.get(), error);
    StartRoutine(RetryLoad(++_rewardedRetryAttempt, &AdMediationAdapter::LoadRewardedAd));
}

void AdMediationAdapter::ShowRewardedAd(Completion onComplete, OptionalCategory category, OptionalSource source,
                                        const std::string& item) {
    ThrowIfNotInitialized();
    // IsAdsOff does not count here: the player asks for these.
    if (IsScreenTaken() || !VerifyConditions(StarterConfig().IsRewardedAdsEnabled, _rewardedAdUnit)) {
        return Refuse(onComplete);
    }
    // The first rule that holds wins. With ads turned off neither rule holds, so the rewarded ad
    // itself is used.
    const auto rule = std::ranges::find_if(_adLogicValidators, &AdLogicValidator::Validate);
    if (rule != _adLogicValidators.end()) {
        // Tracked when the rule is chosen, before it is known whether the interstitial can be
        // shown.
        rule->TrackEvent();
        return ShowInterstitialByLogic(rule->logic, std::move(onComplete), category, source, item);
    }
    if (!IsRewardedAdReady()) return Refuse(onComplete);

    RecordPurpose(_rewardedAd.get(), category, source, item);
    _adCompletionCallback = std::move(onComplete);
    _isShowingRewarded = true;
    OnRewardedDisplayed();
    AdMediation::Get().Show(_rewardedAdUnit);
}

void AdMediationAdapter::OnRewardedDisplayed() {
    Log("Rewarded ad displayed");
    SessionUtils::Instance().PauseSession();
    _hasRewarded = false;
    RewardedAd* ad = _rewardedAd.get();
    if (ContainsAdStatus({AdStatus::Show}) && ad) RewardedAd::Showed(ad, ad->Source, ad->Category, ad->Item);
}

void AdMediationAdapter::OnRewardedDisplayFailed(const AdError& error) {
    Log("Rewarded ad failed to display with error code: " + error.name);
    SessionUtils::Instance().ResumeSession();
    if (ContainsAdStatus({AdStatus::ShowFail})) RewardedAd::ShowFailed(_rewardedAd.get(), error);
    _isShowingRewarded = false;
    Complete(false);
    LoadRewardedAd();
}

// Answers the caller with true as soon as the reward comes, while the ad may still be on screen.
// The session stays paused until OnRewardedHidden.
void AdMediationAdapter::OnRewardReceived() {
    Log("Rewarded ad received reward");
    // Keeps the screen taken after the showing flag is cleared below, so the completion cannot
    // start another ad over this one.
    _hasRewarded = true;
    MetadataTracker::IncrementAdWatchCount(AdType::Rewarded);
    if (ContainsAdStatus({AdStatus::Success})) RewardedAd::Closed(_rewardedAd.get());
    _isShowingRewarded = false;
    Complete(true);
}

void AdMediationAdapter::OnRewardedHidden(const AdInfo& adInfo) {
    Log("Rewarded ad dismissed");
    SessionUtils::Instance().ResumeSession();
    AttachImpression(_rewardedAd.get(), AdType::Rewarded, adInfo);
    // A close without a reward is a skip, so the reward flag may be cleared only after this test.
    if (ContainsAdStatus({AdStatus::Skip}) && !_hasRewarded) RewardedAd::Skipped(_rewardedAd.get());
    _isShowingRewarded = false;
    // Reaches the caller only if no reward came; after one, the completion has already been taken
    // out.
    Complete(false);
    _hasRewarded = false;
    LoadRewardedAd();
}

}  // namespace OrbiskAdMediation
