/*
 * Declares the module through which events, ad revenue and purchases are reported, and the names
 * they travel under. StartWith stores the configuration that TrackEvent and TrackPurchaseEvent
 * consult on each call. Other code, such as the ad records, builds its parameter maps from the
 * same key constants, so one spelling serves all senders.
 */
#pragma once

#include <string>

#include "services_sdk/core/utilities/dictionary.h"
#include "services_sdk/data/contracts.h"
#include "services_sdk/modules/base_module.h"

namespace OrbiskSDK {

// Declared only, since references are all this header needs. Code that reads their fields must
// include the full definitions.
class IAdImpression;
struct IAPProduct;

struct AnalyticsConfig {
    // Off until StartWith says otherwise, so events tracked before the start are refused with a
    // warning.
    bool IsEnabled = false;
};

// The tracking calls alone, without the start or the choice of adapters.
class IEvent {
public:
    virtual ~IEvent() = default;

    // Default arguments follow the static type of the caller's pointer, so this one and the one in
    // Analytics must stay the same.
    virtual void TrackEvent(const std::string& eventName, ValueMap parameters = {}) = 0;
    // Not const, because the implementation writes the totals into the impression.
    virtual void TrackAdRevenue(IAdImpression& adImpression) = 0;
    virtual void TrackPurchaseEvent(const IAPProduct& product) = 0;
    virtual void TrackDynamicEvents() = 0;
    virtual ValueMap GetMetadataContext() const = 0;
};

/// Adds the player's running totals to events and passes them to the analytics and attribution adapters.
class Analytics : public BaseModule<Analytics>, public IStarter<AnalyticsConfig>, public IEvent {
public:
    static constexpr char LogPrefix[] = "AnalyticsModule";

    struct Events {
        static constexpr char AdImpression[] = "ad_impression";
        static constexpr char IapPurchased[] = "iap_purchased";
    };

    // The quoted text is the key that leaves the program, while the constant's name is used just
    // in code. Renaming a constant is harmless to the receiving side, but changing its text makes
    // a different parameter.
    struct Params {
        static constexpr char OrbiskId[] = "orbisk_id";
        static constexpr char OrbiskSdkVersion[] = "orbisk_sdk_version";
        static constexpr char Ltv[] = "orb_ltv";
        static constexpr char SessionLtv[] = "orb_session_ltv";
        static constexpr char LtvAd[] = "orb_ltv_ad";
        static constexpr char LtvIap[] = "orb_ltv_iap";
        static constexpr char IsBuyer[] = "orb_is_buyer";
        static constexpr char SessionIsBuyer[] = "orb_session_is_buyer";
        static constexpr char TotalInterstitialWatchCount[] = "orb_total_inter_watch_count";
        static constexpr char SessionInterstitialWatchCount[] = "orb_session_inter_watch_count";
        static constexpr char TotalInterstitialWatchCountForRewarded[] = "orb_total_inter_watch_count_for_rewarded";
        static constexpr char TotalRewardedWatchCount[] = "orb_total_rewarded_watch_count";
        static constexpr char SessionRewardedWatchCount[] = "orb_session_rewarded_watch_count";
        static constexpr char TotalIapCount[] = "orb_total_iap_count";
        static constexpr char SessionIapCount[] = "orb_session_iap_count";
        static constexpr char TotalSessionCount[] = "orb_total_session_count";
        static constexpr char DailySessionCount[] = "orb_daily_session_count";
        static constexpr char TotalPlaytime[] = "orb_total_playtime";
        static constexpr char SessionPlaytime[] = "orb_session_playtime";
        static constexpr char AdId[] = "orb_ad_id";
        static constexpr char AdStatus[] = "orb_ad_status";
        static constexpr char AdSource[] = "orb_ad_source";
        static constexpr char AdCategory[] = "orb_ad_category";
        static constexpr char AdItem[] = "orb_ad_item";
        static constexpr char AdDuration[] = "orb_ad_duration";
        static constexpr char AdRevenue[] = "orb_ad_revenue";
        static constexpr char AdErrorCode[] = "orb_ad_error_code";
        static constexpr char AdErrorMessage[] = "orb_ad_error_message";
    };

    // Only stores the configuration, so calling it again switches tracking on or off from the next
    // call.
    void StartWith(const AnalyticsConfig& config) override { SetStarterConfig(config); }

    void TrackEvent(const std::string& eventName, ValueMap parameters = {}) override;
    /// Revenue is reported even when the module is switched off.
    void TrackAdRevenue(IAdImpression& adImpression) override;
    // Makes up to three reports: the purchase to attribution, the general purchase token to
    // attribution, and iap_purchased to analytics.
    void TrackPurchaseEvent(const IAPProduct& product) override;
    /// Sends the attribution event that stands for any purchase.
    void TrackDynamicEvents() override;
    // Builds a new map at each call, so callers may change theirs freely.
    ValueMap GetMetadataContext() const override;
    /// The totals overwrite parameters of the same name.
    ValueMap AppendMetadataContext(ValueMap parameters) const;

private:
    // Logs a warning at each refusal. TrackAdRevenue and TrackDynamicEvents do not ask it.
    bool CanTrack() const;
};

}  // namespace OrbiskSDK
