#pragma once

// For development where there is no native plugin at all. The core uses neither.

#include "services_sdk/network/orbisk_plugin.h"

namespace OrbiskSDK {

/// Reports ready at once, has no consent form, and neither sends nor shows anything.
class OrbiskEditorWrapper : public OrbiskPlugin {
public:
    static constexpr char EditorModeMessage[] = "Orbisk Editor Mode";

    void InitializePlugin(Text args) override;
    std::string TestBridge(Text arg) override;
    std::string GetAppVersion() override;
    std::string GetAppBuildNumber() override { return "0"; }
    std::string GetLocale() override;
    std::string GetConsentStatus() override { return "NotDetermined"; }
    std::string GetAdvertisementId() override { return {}; }
    void ShowCmp() override;
    bool HasSupportedCmp() override { return false; }
    bool IsGdpr() override { return false; }
    bool CanShowAds() override { return false; }
    bool CanShowPersonalizedAds() override { return false; }
    bool CanTrackAnalytics() override { return false; }
    void NativeRequest(Text, Text, Text, Text, Text, int) override { OnUnsupported(); }
    void ShowAlert(Text, Text) override { OnUnsupported(); }
    void ShowForceUpdate(Text, Text) override { OnUnsupported(); }
    void ShowNetworkOfflineView(Text, Text) override { OnUnsupported(); }
    void ShowBlockedPopupView(Text, Text, Text, Text) override { OnUnsupported(); }
    void ShowPopupView(PopupType, Text, Text, Text, Text, Text, Text, Text, Text, Text) override { OnUnsupported(); }
    int GetMemoryUsage() override;
    int GetMemoryUsagePercentage() override;
    int64_t GetFirstInstallTime() override { return 0; }

protected:
    virtual void OnUnsupported() {}
};

/// The same for a web build. It warns of what it cannot do, and keeps the first install time in a file.
class OrbiskWebGLWrapper : public OrbiskEditorWrapper {
public:
    void InitializePlugin(Text args) override;
    std::string TestBridge(Text arg) override;
    void ShowCmp() override;
    int64_t GetFirstInstallTime() override;

private:
    void OnUnsupported() override;
};

}  // namespace OrbiskSDK
