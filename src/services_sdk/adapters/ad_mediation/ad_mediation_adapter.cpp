/*
 * Starts the mediation service, sets up the ad formats once it answers, and turns paid impressions
 * into analytics. StartWith stores the config that the other methods read, then OnSdkInitialized
 * wires the formats. A paid impression goes from the service's event through WatchRevenue and the
 * dispatcher queue to TrackAdRevenue and ReportImpression, which looks up the record of the ad
 * loaded last. The ad-logic rules are built here too, for ShowRewardedAd to ask whether an
 * interstitial should take a rewarded ad's place.
 */
#include "services_sdk/adapters/ad_mediation/ad_mediation_adapter.h"

#include "engine/core/dispatcher.h"
#include "services_sdk/adapters/ad_mediation/ad_impression.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/modules/analytics.h"

namespace OrbiskAdMediation {

using namespace OrbiskSDK;
using platform::AdFormat;
using platform::AdMediation;

namespace {

// A missing ad, impression or revenue counts as 0, so the comparison of two ads needs no checks of
// its own.
double RevenueOf(const Ad* ad) { return ad && ad->AdImpression ? ad->AdImpression->Revenue.value_or(0) : 0; }

// Banners and MRecs come without an ad record, so their source, category and item go out as empty
// values under the same keys.
ValueMap ExtraParamsOf(const IAdImpression& impression, const platform::AdInfo& adInfo, const Ad* ad) {
    using Names = Analytics::Params;
    return {{"ad_format", impression.Format},
            {"network_placement", adInfo.networkPlacement},
            {"creative_id", adInfo.creativeId},
            {Names::AdId, impression.Id()},
            {Names::AdSource, ad ? ValueOf(ad->GetSourceString()) : Value()},
            {Names::AdCategory, ad ? ValueOf(ad->GetCategoryString()) : Value()},
            {Names::AdItem, ad && !ad->Item.empty() ? Value(ad->Item) : Value()}};
}

}  // namespace

AdMediationAdapter::AdMediationAdapter() {
    const OrbiskSettings& settings = OrbiskSettings::OrDefaults();
    _interstitialAdUnit = {AdFormat::Interstitial, settings.AdMediationInterstitialAdUnitId()};
    _rewardedAdUnit = {AdFormat::Rewarded, settings.AdMediationRewardedAdUnitId()};
    _banner.unit = {AdFormat::Banner, settings.AdMediationBannerAdUnitId()};
    _mRec.unit = {AdFormat::MRec, settings.AdMediationMRecAdUnitId()};
}

void AdMediationAdapter::Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) {
    BaseAdapter::Initialize(std::move(onInitialized), std::move(onProgressChanged));
    // With a key present, the result comes later, from OnSdkInitialized; without one, the failure
    // is reported right here.
    if (IsInitialized() || !OrbiskSettings::OrDefaults().AdMediationSdkKey().empty()) return;

    const std::string message = "Please set the ad-mediation SDK key in the integration manager.";
    OrbiskLogger::LogWarning(message, LogPrefix);
    InvokeOnInitialized(false, message + " The adapter's scene object is being destroyed.");
    engine::Destroy(GetObject());
}

void AdMediationAdapter::StartWith(const AdConfig& config) {
    // Must come first: SetUpAdLogic reads the flags through StarterConfig, not from the argument.
    SetStarterConfig(config);
    if (config.IsAdLogicEnabled) SetUpAdLogic();
    Log("StartWith AdConfig:" + config.ToString());

    // Subscribed before Start, so that an answer given during that call is not missed.
    AdMediation::Get().onInitialized.Add(this, &AdMediationAdapter::OnSdkInitialized);
    InvokeOnProgressChanged(Tag::OrbiskAdMediation, 0.1f);
    AdMediation::Get().Start({.verboseLogging = false,
                              .creativeDebugger = false,
                              .sdkKey = OrbiskSettings::OrDefaults().AdMediationSdkKey(),
                              .userId = Orbisk::OrbiskId(),
                              .extraParameters = {{Analytics::Params::OrbiskId, Orbisk::OrbiskId()},
                                                  {Analytics::Params::OrbiskSdkVersion, Orbisk::SdkVersion}},
                              .callBackOnMainThread = config.IsAdMediationOnMainThread});
}

void AdMediationAdapter::OnSdkInitialized(bool success) {
    Log(fmt::format("IsSuccessfullyInitialized: {}", FlagText(success)));
    // Set before the callback below, since a listener that shows an ad at once would otherwise
    // meet ThrowIfNotInitialized.
    SetIsInitialized(success);
    SetUpInterstitial();
    SetUpRewarded();
    SetUpView(_banner, &AdMediationAdapter::LoadBannerAd);
    SetUpView(_mRec, &AdMediationAdapter::LoadMRecAd);
    InvokeOnInitialized(success, success ? "" : "The ad-mediation SDK failed to initialize.");
    InvokeOnProgressChanged(Tag::OrbiskAdMediation, 1);
}

void AdMediationAdapter::ShowMediationDebugger() { AdMediation::Get().ShowDebugger(); }

void AdMediationAdapter::LogAlways(std::string_view message) {
    OrbiskLogger::LogAlways(message, OrbiskLogType::Info, LogPrefix);
}

// Showing before initialization throws, and the completion is then not called; the other refusals
// do not throw.
void AdMediationAdapter::ThrowIfNotInitialized() const {
    if (IsInitialized()) return;
    throw std::runtime_error("The ad-mediation SDK is not initialized and cannot show the ad right now.");
}

bool AdMediationAdapter::IsReady(const AdUnit& unit) const {
    return IsInitialized() && AdMediation::Get().IsReady(unit);
}

// Tells whether an ad step may be passed on; one of the given statuses among the configured flags
// is enough. Turned-off logs and an empty list give false in silence, while a list with no allowed
// status also leaves a warning with the names.
bool AdMediationAdapter::ContainsAdStatus(std::initializer_list<AdStatus> statuses) const {
    if (!StarterConfig().IsAdCallbackLogsEnabled || statuses.size() == 0) return false;
    std::string names;
    for (const AdStatus status : statuses) {
        if ((status & StarterConfig().AdCallbackLogFlags) != AdStatus::None) return true;
        names += (names.empty() ? "" : ", ") + EnumExtensions::ToString(status);
    }
    OrbiskLogger::LogWarning(fmt::format("Ad statuses {} are not allowed to be logged.", names), LogPrefix);
    return false;
}

// Ad logic.

void AdMediationAdapter::SetUpAdLogic() {
    Log("Ad logic is setting up...");
    // Emptied first so that a second StartWith does not list a rule twice. The order of the enum's
    // values becomes the order in which ShowRewardedAd tries the rules.
    _adLogicValidators.clear();
    for (const AdLogic logic : EnumExtensions::Values<AdLogic>()) {
        if (logic == AdLogic::None || (StarterConfig().AdLogicFlags & logic) != logic) continue;
        _adLogicValidators.emplace_back(
            logic, [this, logic] { return ValidateAdLogic(logic); }, [this](AdLogic used) { TrackAdLogic(used); });
    }
}

void AdMediationAdapter::TrackAdLogic(AdLogic logic) const {
    // The id is that of the interstitial, as it takes the rewarded ad's place; 0 means that none
    // has loaded yet.
    const int64_t id = _interstitialAd ? _interstitialAd->Id : 0;
    Analytics::Instance()->TrackEvent(
        logic == AdLogic::MinInterstitialForRewarded ? MinInterstitialForRewarded : RevenueComparison,
        {{Analytics::Params::AdId, id}});
}

bool AdMediationAdapter::ValidateAdLogic(AdLogic logic) const {
    if (!StarterConfig().IsAdLogicEnabled) {
        OrbiskLogger::LogWarning(fmt::format("Ad logic {} is not validated.", EnumExtensions::ToString(logic)),
                                 LogPrefix);
        return false;
    }
    switch (logic) {
        case AdLogic::None: return false;
        case AdLogic::MinInterstitialForRewarded: return ValidateMinInterstitialCountForRewarded();
        case AdLogic::RevenueComparison: return ValidateRevenueComparison();
    }
    throw std::out_of_range("logic");
}

bool AdMediationAdapter::ValidateMinInterstitialCountForRewarded() const {
    const int watched = MetadataTracker::GetInterstitialWatchCountForRewarded(MetadataKind::Persistent);
    // With a minimum of 3, counts of 0, 1 and 2 give the interstitial and a count of 3 ends the
    // rule. It does not hold with ads turned off, as interstitials are not served then.
    return !StarterConfig().IsAdsOff && watched < StarterConfig().AdLogicMinInterstitialForRewarded;
}

bool AdMediationAdapter::ValidateRevenueComparison() const {
    if (StarterConfig().IsAdsOff) return false;
    const double interstitial = RevenueOf(_interstitialAd.get());
    const double rewarded = RevenueOf(_rewardedAd.get());
    Log(fmt::format("RewardedToInterstitial\ninterRevenue: {}\nrewardRevenue: {}\nisGreaterOrEqual: {}", interstitial,
                    rewarded, FlagText(interstitial >= rewarded)));
    // A tie goes to the interstitial: 0.02 against 0.02 gives true, 0.01 against 0.02 gives false.
    return interstitial >= rewarded;
}

// Revenue.

void AdMediationAdapter::WatchRevenue(const AdUnit& unit, AdType type) {
    // The service may call on another thread.
    const engine::Ref<AdMediationAdapter> self = this;
    AdMediation::Get().Events(unit.format).onRevenuePaid.Add(this, [self, type](const AdInfo& adInfo) {
        // The ad info is copied into the queued work, since the reference may not outlive this
        // event. The adapter is tested when the work runs, not when it is queued.
        engine::Dispatcher::Enqueue([self, type, adInfo] {
            if (self) self->TrackAdRevenue(adInfo.adUnitId, adInfo, type);
        });
    });
}

void AdMediationAdapter::TrackAdRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdType type) {
    OrbiskLogger::Log(fmt::format("Revenue paid ${} ad unit {}", EnumExtensions::ToString(type), adUnitId));
    LogFailureOf([&] {
        MetadataTracker::IncrementLtv(adInfo.revenue, RevenueType::Ad);
        ReportImpression(adInfo, type);
    });
}

void AdMediationAdapter::ReportImpression(const AdInfo& adInfo, AdType type) {
    InterstitialAd* interstitial = type == AdType::Interstitial ? _interstitialAd.get() : nullptr;
    RewardedAd* rewarded = type == AdType::Rewarded ? _rewardedAd.get() : nullptr;
    const Ad* ad = interstitial ? static_cast<Ad*>(interstitial) : rewarded;

    std::shared_ptr<IAdImpression> impression = ad ? ad->AdImpression : nullptr;
    // The impression attached at load time is used where there is one. Otherwise one is made for
    // this report alone, with id 0 when there is no ad, and it is not stored on the ad.
    if (!impression) impression = std::make_shared<AdImpression>(ad ? ad->Id : 0, type, adInfo);
    impression->ExtraParams = ExtraParamsOf(*impression, adInfo, ad);
    Analytics::Instance()->TrackAdRevenue(*impression);
    Log("Ad Impression " + impression->ToString());

    // Revenue has been reported by now; the status flags hold back just the ad's own impression
    // event. Past this line exactly one of the two typed pointers is set.
    if (!ad || !ContainsAdStatus({AdStatus::Impression})) return;
    InterstitialAd::RevenueImpression(interstitial);
    RewardedAd::RevenueImpression(rewarded);
}

void AdMediationLoader::Load() {
    OrbiskLogger::Log("AdMediationLoader is loading");
    AdapterLoader::Install<IAdMediationAdapter, AdMediationAdapter>("OrbiskAdMediation");
}

}  // namespace OrbiskAdMediation
