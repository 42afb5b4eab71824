/*
 * Declares the Android side of the plugin interface, with its bridge handles shared by all
 * instances. Callers go through the OrbiskPlugin overrides, and these reach Java through the two
 * private call templates once InitializePlugin has filled the handles.
 */
#pragma once

#include "platform/bridge/native_bridge.h"
#include "services_sdk/network/orbisk_plugin.h"

namespace OrbiskSDK {

/// Calls the native plugin's controller through the bridge. Until there is one, every operation does nothing and
/// gives a harmless value.
class OrbiskAndroidWrapper : public OrbiskPlugin {
public:
    // Looked up by name at run time, so it must match the Java class's package and name exactly.
    static constexpr char JavaObjectName[] = "com.kelvostudio.orbisksdk.OrbiskController";

    /// What the plugin calls with its events.
    class BackgroundCallbackProxy : public platform::NativeObject {
    public:
        BackgroundCallbackProxy();
    };

    static platform::NativeHandle BackgroundCallback();

    void InitializePlugin(Text args) override;
    std::string TestBridge(Text arg) override;
    std::string GetAppVersion() override;
    std::string GetAppBuildNumber() override;
    std::string GetLocale() override;
    std::string GetConsentStatus() override;
    std::string GetAdvertisementId() override;
    void ShowCmp() override;
    bool HasSupportedCmp() override;
    bool IsGdpr() override;
    bool CanShowAds() override;
    bool CanShowPersonalizedAds() override;
    bool CanTrackAnalytics() override;
    // OrbiskAPI derives authToken from this exact body, so the body must not be altered on the
    // way.
    void NativeRequest(Text method, Text url, Text body, Text appId, Text authToken, int tryCount) override;
    void ShowAlert(Text title, Text message) override;
    void ShowForceUpdate(Text title, Text message) override;
    void ShowNetworkOfflineView(Text content, Text buttonTitle) override;
    void ShowBlockedPopupView(Text title, Text content, Text warningContent, Text buttonTitle) override;
    void ShowPopupView(PopupType popupType, Text title, Text content, Text buttonTitle, Text privacyPolicyText,
                       Text privacyPolicyUrl, Text termsOfServiceText, Text termsOfServiceUrl, Text dataRequestText,
                       Text dataRequestUrl) override;
    int GetMemoryUsage() override;
    int GetMemoryUsagePercentage() override;
    int64_t GetFirstInstallTime() override;

private:
    // The bodies are in the .cpp, which is enough because only member functions defined there use
    // them. The void default lets calls without an answer omit the type.
    template <class Result = void, class... Args>
    static Result Call(const char* method, const Args&... args);
    template <class... Args>
    static void CallOnUiThread(const char* method, const Args&... args);

    // Static, so a runnable already queued on the UI thread does not depend on a wrapper object
    // being alive.
    inline static platform::NativeHandle _currentActivity;
    inline static platform::NativeHandle _orbiskController;
};

}  // namespace OrbiskSDK
