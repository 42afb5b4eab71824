#pragma once

#include <cstdint>
#include <string>

namespace OrbiskSDK {

enum class PopupType { Loading, Error, Content };

/// The SDK's only door to its native plugin.
class OrbiskPlugin {
public:
    using Text = const std::string&;

    virtual ~OrbiskPlugin() = default;

    /// The plugin answers with OrbiskCallbacks::OnPluginInitialized.
    virtual void InitializePlugin(Text args) = 0;
    virtual std::string TestBridge(Text arg) = 0;
    virtual std::string GetSdkVersion();
    virtual std::string GetAppVersion() = 0;
    virtual std::string GetAppBuildNumber() = 0;
    virtual std::string GetLocale() = 0;
    /// The name of an AuthorizationStatus.
    virtual std::string GetConsentStatus() = 0;
    virtual std::string GetAdvertisementId() = 0;

    virtual void ShowCmp() = 0;
    virtual bool HasSupportedCmp() = 0;
    virtual bool IsGdpr() = 0;
    virtual bool CanShowAds() = 0;
    virtual bool CanShowPersonalizedAds() = 0;
    virtual bool CanTrackAnalytics() = 0;
    /// None of the platforms here has such a permission, so this only warns.
    virtual void RequestPermissionForAppTracking();

    /// Gives no answer. A failure comes back later as the message OnFailedRequest.
    virtual void NativeRequest(Text method, Text url, Text body, Text appId, Text authToken, int tryCount) = 0;

    virtual void ShowAlert(Text title, Text message) = 0;
    virtual void ShowForceUpdate(Text title, Text message) = 0;
    virtual void ShowNetworkOfflineView(Text content, Text buttonTitle) = 0;
    virtual void ShowBlockedPopupView(Text title, Text content, Text warningContent, Text buttonTitle) = 0;
    virtual void ShowPopupView(PopupType popupType, Text title, Text content, Text buttonTitle, Text privacyPolicyText,
                               Text privacyPolicyUrl, Text termsOfServiceText, Text termsOfServiceUrl,
                               Text dataRequestText, Text dataRequestUrl) = 0;

    virtual int GetMemoryUsage() = 0;
    virtual int GetMemoryUsagePercentage() = 0;
    /// Unix milliseconds.
    virtual int64_t GetFirstInstallTime() = 0;

    /// Forwards an event of the plugin. A listener's exception is logged, and never reaches native code.
    static void HandleBackgroundCallback(Text propsStr);
};

}  // namespace OrbiskSDK
