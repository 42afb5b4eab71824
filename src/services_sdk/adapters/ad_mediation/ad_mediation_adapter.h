/*
 * Declares the adapter through which the SDK loads and shows interstitial, rewarded, banner and
 * MRec ads, with the rules that can swap a rewarded ad for an interstitial. The two full-screen
 * formats share one completion slot and a set of flags that let one of them be up at a time, while
 * banner and MRec are View records run by shared code. StartWith has to come before showing, which
 * needs the config it stores and the initialization it begins.
 */
#pragma once

#include <memory>
#include <vector>

#include "services_sdk/adapters/ad_mediation/full_screen_ads.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/base_adapter.h"

namespace OrbiskAdMediation {

// Status of a banner or MRec as last requested through the adapter. Loading is the start value and
// stays until the view is shown, hidden or destroyed, since the loaded event only logs. A format
// found disabled at setup counts as Destroyed.
enum class AdUnitStatus { Loading, Showing, Hidden, Destroyed };

/// One rule by which an interstitial may be shown in place of a rewarded ad.
class AdLogicValidator {
public:
    using EventTracker = std::function<void(OrbiskSDK::AdLogic)>;

    // SetUpAdLogic passes functions that capture the adapter, so a validator must not outlive it.
    AdLogicValidator(OrbiskSDK::AdLogic adLogic, std::function<bool()> validator, EventTracker eventTracker)
        : logic(adLogic), _validator(std::move(validator)), _eventTracker(std::move(eventTracker)) {}

    OrbiskSDK::AdLogic logic;

    bool Validate() const { return _validator && _validator(); }
    void TrackEvent() const {
        if (_eventTracker) _eventTracker(logic);
    }

private:
    std::function<bool()> _validator;
    EventTracker _eventTracker;
};

/// Puts the mediation service behind the SDK: keeps ads loaded, shows them, and reports their steps and revenue.
/// The service starts in StartWith, so this adapter reports only after that.
class AdMediationAdapter : public OrbiskSDK::BaseAdapter<AdMediationAdapter>, public OrbiskSDK::IAdMediationAdapter {
public:
    using AdLogic = OrbiskSDK::AdLogic;
    using OptionalCategory = std::optional<OrbiskSDK::AdCategory>;
    using OptionalSource = std::optional<OrbiskSDK::AdSource>;

    static constexpr char LogPrefix[] = "AdMediation";
    // The events that tell which rule replaced a rewarded ad.
    static constexpr char MinInterstitialForRewarded[] = "ad_min_inter_for_rewarded";
    static constexpr char RevenueComparison[] = "ad_revenue_comparison";

    AdMediationAdapter();

    int Order() const override { return 2; }
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override;
    void StartWith(const OrbiskSDK::AdConfig& config) override;

    engine::Event<>& OnInterstitialAdReady() override { return _onInterstitialAdReady; }
    engine::Event<>& OnRewardedAdReady() override { return _onRewardedAdReady; }
    // Ready means that the SDK is initialized and the service has the ad; the config and the
    // screen are checked on showing.
    bool IsInterstitialAdReady() const override { return IsReady(_interstitialAdUnit); }
    bool IsRewardedAdReady() const override { return IsReady(_rewardedAdUnit); }
    bool IsPauseInterstitial() const override { return _isPauseInterstitial; }
    // Holds back the timer in OnFrame, which keeps its value meanwhile. A direct
    // ShowInterstitialAd still goes through.
    void SetIsPauseInterstitial(bool isPaused) override { _isPauseInterstitial = isPaused; }
    // False again as soon as a reward has come, even with the rewarded ad still on screen;
    // IsScreenTaken covers that span too.
    bool IsAnyAdShowing() const override { return _isShowingInterstitial || _isShowingRewarded; }
    bool IsInterstitialShowing() const override { return _isShowingInterstitial; }
    bool IsRewardedShowing() const override { return _isShowingRewarded; }
    AdUnitStatus BannerStatus() const { return _banner.status; }
    AdUnitStatus MRecStatus() const { return _mRec.status; }

    void LoadInterstitial() override;
    void LoadRewardedAd() override;
    void ShowInterstitialAd(Completion onComplete, OptionalCategory category = {}, OptionalSource source = {},
                            const std::string& item = {}) override;
    void ShowRewardedAd(Completion onComplete, OptionalCategory category = {}, OptionalSource source = {},
                        const std::string& item = {}) override;
    void ShowInterstitialByLogic(AdLogic logic, Completion onComplete, OptionalCategory category = {},
                                 OptionalSource source = {}, const std::string& item = {});

    bool ValidateAdLogic(AdLogic logic) const;
    bool ValidateMinInterstitialCountForRewarded() const;

    void LoadBannerAd() override;
    void ShowBannerAd() override { SetVisible(_banner, true); }
    void HideBannerAd() override { SetVisible(_banner, false); }
    void DestroyBannerAd() override { DestroyView(_banner); }
    void LoadMRecAd() override;
    void ShowMRecAd() override { SetVisible(_mRec, true); }
    void HideMRecAd() override { SetVisible(_mRec, false); }
    void DestroyMRecAd() override { DestroyView(_mRec); }

    void PauseInterstitialTimer() override { SetIsPauseInterstitial(true); }
    void ResumeInterstitialTimer() override { SetIsPauseInterstitial(false); }
    void ShowMediationDebugger() override;

private:
    using AdError = platform::AdError;
    using AdInfo = platform::AdInfo;
    using AdStatus = OrbiskSDK::AdStatus;
    using AdType = OrbiskSDK::AdType;
    using AdUnit = platform::AdUnit;

    /// The banner or the MRec.
    struct View {
        AdType type;
        // Points at the config flag of this format, so that shared code can read it from the
        // config in force at each call.
        bool OrbiskSDK::AdConfig::*isEnabled;
        AdUnit unit = {};
        AdUnitStatus status = AdUnitStatus::Loading;
    };

    // ad_mediation_adapter.cpp
    static void Log(std::string_view message) { OrbiskSDK::OrbiskLogger::Log(message, LogPrefix); }
    static void LogAlways(std::string_view message);
    // A unit id left empty in the settings has the same effect as a disabled format.
    static bool VerifyConditions(bool isEnabled, const AdUnit& unit) { return isEnabled && !unit.id.empty(); }
    void OnSdkInitialized(bool success);
    void ThrowIfNotInitialized() const;
    bool IsReady(const AdUnit& unit) const;
    bool ContainsAdStatus(std::initializer_list<AdStatus> statuses) const;
    void SetUpAdLogic();
    void TrackAdLogic(AdLogic logic) const;
    bool ValidateRevenueComparison() const;
    void WatchRevenue(const AdUnit& unit, AdType type);
    void TrackAdRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdType type);
    void ReportImpression(const AdInfo& adInfo, AdType type);

    // ad_mediation_full_screen.cpp
    /// A rewarded ad stays on screen for a while after it has paid.
    bool IsScreenTaken() const { return IsAnyAdShowing() || _hasRewarded; }
    // Calls the stored completion at most once; a later call finds the slot empty and does
    // nothing.
    void Complete(bool success);
    engine::Routine RetryLoad(int attempt, void (AdMediationAdapter::*load)());

    void SetUpInterstitial();
    bool CanServeInterstitials() const;
    void ShowInterstitial(AdLogic logic, Completion onComplete, OptionalCategory category, OptionalSource source,
                          const std::string& item);
    void OnInterstitialLoaded(const AdInfo& adInfo);
    void OnInterstitialLoadFailed(const AdError& error);
    // Called by ShowInterstitial itself just before the service is asked to show the ad, not from
    // an event. OnRewardedDisplayed works likewise.
    void OnInterstitialDisplayed();
    void OnInterstitialDisplayFailed(const AdError& error);
    void OnInterstitialHidden(const AdInfo& adInfo);
    void OnFrame() override;

    void SetUpRewarded();
    void OnRewardedLoaded(const AdInfo& adInfo);
    void OnRewardedLoadFailed(const AdError& error);
    void OnRewardedDisplayed();
    void OnRewardedDisplayFailed(const AdError& error);
    void OnRewardReceived();
    void OnRewardedHidden(const AdInfo& adInfo);

    // ad_mediation_views.cpp
    void SetUpView(View& view, void (AdMediationAdapter::*load)());
    bool CanServe(const View& view) const { return VerifyConditions(StarterConfig().*view.isEnabled, view.unit); }
    void SetVisible(View& view, bool isVisible);
    void DestroyView(View& view);

    engine::Event<> _onInterstitialAdReady;
    engine::Event<> _onRewardedAdReady;
    bool _isPauseInterstitial = false;
    AdUnit _interstitialAdUnit;
    AdUnit _rewardedAdUnit;
    View _banner{AdType::Banner, &OrbiskSDK::AdConfig::IsBannerAdsEnabled};
    View _mRec{AdType::MRec, &OrbiskSDK::AdConfig::IsMRecAdsEnabled};

    // Set before the service is asked to show and cleared before the completion runs, so that the
    // completion can show another ad.
    bool _isShowingInterstitial = false;
    bool _isShowingRewarded = false;
    // True from the reward until the ad is hidden. It keeps the screen taken and tells a rewarded
    // close from a skip.
    bool _hasRewarded = false;
    // Failed loads in a row; a successful load sets it back to 0, and with it the length of the
    // wait.
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    // Seconds counted by OnFrame towards InterstitialFrequency; time in pause or with ads off is
    // not added.
    float _interstitialFreqTimer = 0;
    /// Of the one full-screen ad that is up.
    Completion _adCompletionCallback;
    // The records of the ads loaded last.
    std::unique_ptr<InterstitialAd> _interstitialAd;
    // Null until the first load and replaced by each later one, so a raw pointer taken from it
    // must not be kept across a load.
    std::unique_ptr<RewardedAd> _rewardedAd;
    std::vector<AdLogicValidator> _adLogicValidators;
};

class AdMediationLoader {
public:
    /// Runs before the first scene.
    static void Load();
};

}  // namespace OrbiskAdMediation
