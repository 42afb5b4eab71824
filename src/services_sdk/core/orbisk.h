#pragma once

#include <string>

#include "engine/core/ref.h"
#include "platform/core/task.h"
#include "services_sdk/data/app_settings.h"
#include "services_sdk/network/params.h"
#include "services_sdk/network/responses.h"

namespace OrbiskSDK {

class IAdMediationAdapter;
class IAnalyticsAdapter;
class IAttributionAdapter;
class IGameServerAdapter;
class ISocialAdapter;
class OrbiskSettings;

/// The game's door to the SDK. Every operation but Settings and the adapters' starts the SDK if it is not running,
/// and gives an empty value once the application is quitting.
class Orbisk {
public:
    static constexpr char SdkTag[] = "OrbiskSDK";
    static constexpr char SdkBundle[] = "com.kelvostudio.orbisksdk";
    static constexpr char SdkVersion[] = "0.8.0";

    static std::string SdkVersionString() { return std::string("v") + SdkVersion; }
    static std::string Platform();

    /// Subscribe to OrbiskCallbacks::OnSDKInitialized first.
    static void Initialize();
    static bool IsReady();
    static engine::Ref<OrbiskSettings> Settings();
    static OrbiskSDK::AppSettings AppSettings();

    /// The user's id at the backend. On a new install it is empty until the SDK is ready.
    static std::string OrbiskId();
    static std::string ClientId();
    static std::string VendorId();
    static std::string BundleId();
    static bool IsFirstOpen();
    static std::string CountryCode();
    static std::string DevicePushToken();
    static std::string GetAdvertisementId();

    static std::string TestBridge(const std::string& arg);
    static std::string GetSdkVersion();
    static std::string GetAppVersion();
    static std::string GetAppBuildNumber();
    static std::string GetConsentStatus();

    static void ShowTermsOfServicePopup(bool force = false);
    static void ShowAlert(const std::string& title, const std::string& message);
    static void ShowForceUpdate(const std::string& title, const std::string& message);
    /// Opens a mail to the publisher's support, with the user's ids below the body.
    static void ShowSupportView(const std::string& subject, const std::string& body);

    // Events for the backend. Those that its settings refuse are dropped.
    static void Event(const std::string& name, int level, const OptionalParams& parameters = {});
    static void LevelStarted(int level, const std::string& levelName, const OptionalParams& parameters = {});
    static void LevelSucceeded(int level, const std::string& levelName, const OptionalParams& parameters = {});
    static void LevelFailed(int level, const std::string& levelName, const OptionalParams& parameters = {});
    static void AdImpression(const std::string& name, const OptionalParams& parameters = {});

    static platform::Task<AvatarResponse> GetAvatars();

    // Each is empty when no such adapter is installed.
    static engine::Ref<IAnalyticsAdapter> AnalyticsAdapter();
    static engine::Ref<IAdMediationAdapter> AdMediationAdapter();
    static engine::Ref<IAttributionAdapter> AttributionAdapter();
    static engine::Ref<ISocialAdapter> SocialAdapter();
    static engine::Ref<IGameServerAdapter> GameServerAdapter();
};

}  // namespace OrbiskSDK
