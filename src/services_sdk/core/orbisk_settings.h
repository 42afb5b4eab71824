#pragma once

#include <string>

#include "engine/world/asset.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

enum class OrbiskAPIType { Dev, Test, Prod };

/// The app's identity at the backend and the outside services, and the tuning of the SDK's start.
class OrbiskSettings : public engine::Asset {
public:
    static constexpr char AssetName[] = "Settings";
    static constexpr char kAssetPath[] = "Orbisk/Settings";

    // Authored.
    std::string appId;
    std::string appSecret;
    bool isConsentFlowActive = true;
    bool isCmpDebugActive = false;
    std::string adNetworkAndroidAppId;
    std::string adNetworkIosAppId;
    float openTimeout = 8;
    int openMaxRetryAttempts = 5;
    int openRetryDelaySeconds = 2;
    OrbiskLogLevel logLevel = OrbiskLogLevel::Debug;
    OrbiskAPIType apiEnvironment = OrbiskAPIType::Prod;
    bool useExplicitApiUrl = false;
    std::string explicitApiUrl = "http://localhost:3000/v1";
    std::string attributionAndroidAppToken;
    std::string attributionIosAppToken;
    std::string adMediationSdkKey;
    std::string adMediationAndroidInterstitialAdUnitId;
    std::string adMediationAndroidRewardedAdUnitId;
    std::string adMediationAndroidBannerAdUnitId;
    std::string adMediationAndroidMRecAdUnitId;
    std::string adMediationIosInterstitialAdUnitId;
    std::string adMediationIosRewardedAdUnitId;
    std::string adMediationIosBannerAdUnitId;
    std::string adMediationIosMRecAdUnitId;
    bool isBannerBackgroundTransparent = true;
    std::string socialAppId;
    std::string socialClientToken;
    bool isDebugActive = false;

    /// Empty when the game has no such asset.
    static engine::Ref<OrbiskSettings> Instance();
    /// The asset, or else one with the defaults and no keys.
    static const OrbiskSettings& OrDefaults();

    // These give the Android values, without the blanks that pasting a key tends to add.
    std::string AttributionAppToken() const;
    std::string AdMediationSdkKey() const;
    std::string AdMediationInterstitialAdUnitId() const;
    std::string AdMediationRewardedAdUnitId() const;
    std::string AdMediationMRecAdUnitId() const;
    std::string AdMediationBannerAdUnitId() const;
    std::string SocialAppId() const;
    std::string SocialClientToken() const;

    void SetAdMediationSdkKey(std::string value) { adMediationSdkKey = std::move(value); }
    void SetSocialAppId(std::string value) { socialAppId = std::move(value); }
    void SetSocialClientToken(std::string value) { socialClientToken = std::move(value); }

    /// What the native plugin is told at its start.
    std::string GetInternalJsonSettings() const;

private:
    inline static engine::Ref<OrbiskSettings> _instance;
};

}  // namespace OrbiskSDK
