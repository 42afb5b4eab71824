/*
 * Merges the player's running totals into events and passes them, with ad revenue and purchases,
 * to whichever adapters are present. The totals are read from MetadataTracker at the time of each
 * call, so a change must be recorded there before the event that should carry it. Sending runs
 * inside LogFailureOf, and the enabled check comes before it.
 */
#include "services_sdk/modules/analytics.h"

#include "engine/storage/settings_file.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/data/ad.h"
#include "services_sdk/data/iap_product.h"

namespace OrbiskSDK {
namespace {

const engine::Setting<std::string> kAdPlatform("ad_platform", "local_mediation");

// Without an adapter the event is dropped, not queued for later. The local pointer makes the test
// and the call use the same adapter.
void Send(const std::string& eventName, const ValueMap& parameters) {
    if (const auto adapter = Orbisk::AnalyticsAdapter()) adapter->SendEvent(eventName, parameters);
}

}  // namespace

bool Analytics::CanTrack() const {
    if (!StarterConfig().IsEnabled) OrbiskLogger::LogWarning("is not enabled, it cannot track events!", LogPrefix);
    return StarterConfig().IsEnabled;
}

void Analytics::TrackEvent(const std::string& eventName, ValueMap parameters) {
    // The lambda borrows the arguments by reference, so it has to run before this method returns.
    // The parameters are moved from and must not be read afterwards.
    if (CanTrack()) LogFailureOf([&] { Send(eventName, AppendMetadataContext(std::move(parameters))); });
}

void Analytics::TrackAdRevenue(IAdImpression& adImpression) {
    LogFailureOf([&] {
        // This changes the caller's object: the merged parameters stay in it. Reporting the same
        // impression again refreshes the totals under the same keys.
        adImpression.ExtraParams = AppendMetadataContext(adImpression.ExtraParams);
        // Set after the merge and before the attribution call, because the adapter receives the
        // impression itself.
        adImpression.ExtraParams[Params::OrbiskId] = Orbisk::OrbiskId();
        if (const auto attribution = Orbisk::AttributionAdapter()) attribution->TrackAdRevenue(adImpression);
        // The analytics event carries just these six values. The totals and the player id travel
        // in ExtraParams instead.
        Send(Events::AdImpression, {{"ad_platform", kAdPlatform.Get()},
                                    {"ad_source", adImpression.RevenueNetwork},
                                    {"ad_unit_name", adImpression.RevenueUnit},
                                    {"ad_format", adImpression.Format},
                                    {"currency", adImpression.Currency},
                                    {"value", ValueOf(adImpression.Revenue)}});
    });
}

void Analytics::TrackPurchaseEvent(const IAPProduct& product) {
    if (!CanTrack()) return;
    // Guarded apart: most products have no attribution token of their own, and the other reports must still go out.
    LogFailureOf([&] {
        const auto attribution = Orbisk::AttributionAdapter();
        if (!attribution) return;
        attribution->TrackPurchaseEvent(product.Id, product.TransactionId, product.Price, product.CurrencyCode,
                                        GetMetadataContext());
    });
    LogFailureOf([&] {
        // Returns quietly when there is no adapter or token, so the purchase event below still
        // goes out.
        TrackDynamicEvents();
        Send(Events::IapPurchased, AppendMetadataContext({{"product_id", product.Id},
                                                          {"transaction_id", product.TransactionId},
                                                          {"currency", product.CurrencyCode},
                                                          {"price", product.Price}}));
    });
}

void Analytics::TrackDynamicEvents() {
    const auto attribution = Orbisk::AttributionAdapter();
    // An adapter that exists but has not finished starting is passed over, and the event is not
    // kept for later.
    if (!attribution || !attribution->IsInitialized()) return;
    const std::string token = TokenCollection::GetAttributionToken(TokenCollection::GlobalPurchase);
    // An empty token covers both a missing table and a missing entry.
    if (!token.empty()) attribution->TrackEvent(token);
}

ValueMap Analytics::GetMetadataContext() const {
    using Tracker = MetadataTracker;
    using enum MetadataKind;
    // Persistent readings fill the overall totals and Session readings those of the current
    // session. The two session counts, total and daily, are both read as Persistent.
    return {
        {Params::Ltv, Tracker::GetLtv(Persistent)},
        {Params::SessionLtv, Tracker::GetLtv(Session)},
        {Params::LtvAd, Tracker::GetRevenue(RevenueType::Ad, Persistent)},
        {Params::LtvIap, Tracker::GetRevenue(RevenueType::Iap, Persistent)},
        {Params::IsBuyer, Tracker::IsBuyer(Persistent)},
        {Params::SessionIsBuyer, Tracker::IsBuyer(Session)},
        {Params::TotalInterstitialWatchCount, Tracker::GetInterstitialWatchedCount(Persistent)},
        {Params::SessionInterstitialWatchCount, Tracker::GetInterstitialWatchedCount(Session)},
        {Params::TotalInterstitialWatchCountForRewarded, Tracker::GetInterstitialWatchCountForRewarded(Persistent)},
        {Params::TotalRewardedWatchCount, Tracker::GetRewardedWatchedCount(Persistent)},
        {Params::SessionRewardedWatchCount, Tracker::GetRewardedWatchedCount(Session)},
        {Params::TotalIapCount, Tracker::GetIapCount(Persistent)},
        {Params::SessionIapCount, Tracker::GetIapCount(Session)},
        {Params::TotalSessionCount, Tracker::GetSessionCount(Persistent)},
        {Params::DailySessionCount, Tracker::GetDailySessionCount(Persistent)},
        {Params::TotalPlaytime, Tracker::GetPlaytime(Persistent)},
        {Params::SessionPlaytime, Tracker::GetPlaytime(Session)},
    };
}

ValueMap Analytics::AppendMetadataContext(ValueMap parameters) const {
    // Assignment replaces an existing value, where an insert would keep it: a caller's orb_ltv of
    // 5 becomes 7 if the tracker says 7. Other keys are left alone.
    for (const auto& [key, value] : GetMetadataContext()) parameters[key] = value;
    return parameters;
}

}  // namespace OrbiskSDK
