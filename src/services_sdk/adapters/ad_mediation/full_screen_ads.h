#pragma once

// The records of interstitial and rewarded ads. Each step of an ad's life fills its record, reports it to analytics
// and returns it; with no record it does nothing.

#include "platform/ads/ad_mediation.h"
#include "services_sdk/data/ad.h"

namespace OrbiskAdMediation {

/// The steps that both formats have. T supplies the names of their events.
template <class T>
class FullScreenAd : public OrbiskSDK::Ad {
public:
    using AdStatus = OrbiskSDK::AdStatus;

    static T* Loaded(T* ad) { return Report(ad, AdStatus::Load, T::EventName::Load); }
    static T* LoadFailed(T* ad, const platform::AdError& error) {
        return Report(ad, AdStatus::LoadFail, T::EventName::LoadFail, error);
    }
    static T* ShowFailed(T* ad, const platform::AdError& error) {
        if (ad) ad->ShowTimestamp = 0;
        return Report(ad, AdStatus::ShowFail, T::EventName::ShowFail, error);
    }
    static T* Closed(T* ad) { return Report(ad, AdStatus::Success, T::EventName::Close); }
    static T* RevenueImpression(T* ad) { return Report(ad, AdStatus::Success, T::EventName::Impression); }

protected:
    static T* Report(T* ad, AdStatus status, const char* eventKey, const platform::AdError& error = {}) {
        if (!ad) return nullptr;
        ad->Status = status;
        ad->EventKey = eventKey;
        OrbiskSDK::AdExtensions::SetError(*ad, error.code, error.message).SendEvent();
        return ad;
    }
};

class InterstitialAd : public FullScreenAd<InterstitialAd> {
public:
    struct EventName {
        static constexpr char Load[] = "ad_interstitial_load";
        static constexpr char LoadFail[] = "ad_interstitial_load_fail";
        static constexpr char Show[] = "ad_interstitial_show";
        static constexpr char ShowFail[] = "ad_interstitial_show_fail";
        static constexpr char Close[] = "ad_interstitial_close";
        static constexpr char Impression[] = "ad_interstitial_impression";
    };

    /// The rule by which it stands in for a rewarded ad.
    OrbiskSDK::AdLogic AdLogic = OrbiskSDK::AdLogic::None;

    void SetAdLogic(OrbiskSDK::AdLogic logic) { AdLogic = logic; }
    static InterstitialAd* Showed(InterstitialAd* ad, std::optional<OrbiskSDK::AdSource> source,
                                  std::optional<OrbiskSDK::AdCategory> category);
};

class RewardedAd : public FullScreenAd<RewardedAd> {
public:
    struct EventName {
        static constexpr char Load[] = "ad_rewarded_load";
        static constexpr char LoadFail[] = "ad_rewarded_load_fail";
        static constexpr char Show[] = "ad_rewarded_show";
        static constexpr char ShowFail[] = "ad_rewarded_show_fail";
        static constexpr char Close[] = "ad_rewarded_close";
        static constexpr char Impression[] = "ad_rewarded_impression";
    };

    static RewardedAd* Showed(RewardedAd* ad, std::optional<OrbiskSDK::AdSource> source,
                              std::optional<OrbiskSDK::AdCategory> category, std::string item);
    static RewardedAd* Skipped(RewardedAd* ad) { return Report(ad, AdStatus::Skip, EventName::Close); }
};

}  // namespace OrbiskAdMediation
