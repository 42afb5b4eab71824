#pragma once

// The faces that the adapters show to the game. Orbisk has an accessor for each.

#include <memory>
#include <optional>
#include <string>

#include "services_sdk/adapters/adapter.h"
#include "services_sdk/core/utilities/dictionary.h"
#include "services_sdk/data/ad_types.h"
#include "services_sdk/data/contracts.h"
#include "services_sdk/modules/remote_config.h"

namespace OrbiskSDK {

class IAdImpression;

/// Analytics events, user properties and the remote configuration.
class IAnalyticsAdapter : public virtual IAdapter {
public:
    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual const std::string& AnalyticsInstanceId() const = 0;
    virtual void SetAnalyticsInstanceId(std::string instanceId) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void UpdateUserProperties() = 0;

    /// Names the class that the fetched values are read into. Call it before the SDK starts.
    virtual void SetRemoteConfigClass(const RemoteConfigClass& classType) = 0;
    template <class T>
    void SetRemoteConfigClass() {
        SetRemoteConfigClass(RemoteConfigClass::Of<T>());
    }

    /// Null when no class was named, or when the named one is not a T.
    template <class T>
    std::shared_ptr<T> GetRemoteConfigs() {
        try {
            return std::dynamic_pointer_cast<T>(RemoteConfigs());
        } catch (const std::exception& exception) {
            OrbiskLogger::LogException(exception);
            return std::make_shared<T>();
        }
    }

    /// Parameters without a value are left out.
    virtual void SendEvent(const std::string& eventName, const ValueMap& parameters = {}) = 0;

protected:
    virtual std::shared_ptr<RemoteConfigData> RemoteConfigs() = 0;
};

/// Ads of every format.
class IAdMediationAdapter : public virtual IAdapter, public IStarter<AdConfig> {
public:
    /// Called exactly once for each show, with true only when the ad was watched to its end.
    using Completion = std::function<void(bool success)>;

    virtual engine::Event<>& OnInterstitialAdReady() = 0;
    virtual engine::Event<>& OnRewardedAdReady() = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsPauseInterstitial() const = 0;
    virtual void SetIsPauseInterstitial(bool isPaused) = 0;
    virtual bool IsAnyAdShowing() const = 0;
    virtual bool IsInterstitialShowing() const = 0;
    virtual bool IsRewardedShowing() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    // Showing and hiding throw until the adapter is initialised.
    virtual void ShowInterstitialAd(Completion onComplete, std::optional<AdCategory> category = {},
                                    std::optional<AdSource> source = {}, const std::string& item = {}) = 0;
    virtual void ShowRewardedAd(Completion onComplete, std::optional<AdCategory> category = {},
                                std::optional<AdSource> source = {}, const std::string& item = {}) = 0;

    virtual void LoadBannerAd() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual void LoadMRecAd() = 0;
    virtual void ShowMRecAd() = 0;
    virtual void HideMRecAd() = 0;
    virtual void DestroyMRecAd() = 0;

    virtual void PauseInterstitialTimer() = 0;
    virtual void ResumeInterstitialTimer() = 0;
    virtual void ShowMediationDebugger() = 0;
};

/// Tells the attribution service which installs earn what.
class IAttributionAdapter : public virtual IAdapter {
public:
    virtual void SetThirdPartySharingOptions() = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const IAdImpression& adImpression) = 0;
    /// Throws when the product has no token.
    virtual void TrackPurchaseEvent(const std::string& productId, const std::string& transactionId, double amount,
                                    const std::string& currency, const ValueMap& extraParams = {}) = 0;
    virtual void EndFirstSessionDelay() = 0;
};

class ISocialAdapter : public virtual IAdapter {
public:
    virtual void AllowDataTracking() = 0;
};

}  // namespace OrbiskSDK
