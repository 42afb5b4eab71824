/*
 * Forwards the SDK's plugin operations by method name to a Java controller. InitializePlugin must
 * come first: it finds the current activity, gets the controller by passing the settings and the
 * callback proxy, and keeps both handles in static state. From then on Call goes straight to the
 * controller, CallOnUiThread goes through the activity, and events come back through the proxy to
 * HandleBackgroundCallback.
 */
#include "services_sdk/network/orbisk_android_wrapper.h"

#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/data/enums.h"

namespace OrbiskSDK {

using platform::NativeBridge;
using platform::NativeHandle;

// With no controller the answer is a value-initialised Result: an empty string, 0 or false. For
// void, Result() is a valid expression too, so one line serves both kinds of call.
template <class Result, class... Args>
Result OrbiskAndroidWrapper::Call(const char* method, const Args&... args) {
    return _orbiskController ? _orbiskController->Call<Result>(method, args...) : Result();
}

// The lambda copies the arguments because the runnable may run after this method has returned. The
// method name is copied only as a pointer, so it must be a literal or live as long. Call looks at
// the controller when the runnable runs, not when it is queued.
template <class... Args>
void OrbiskAndroidWrapper::CallOnUiThread(const char* method, const Args&... args) {
    if (_currentActivity)
        _currentActivity->Call("runOnUiThread", platform::MakeRunnable([=] { Call(method, args...); }));
}

OrbiskAndroidWrapper::BackgroundCallbackProxy::BackgroundCallbackProxy()
    : NativeObject("com.kelvostudio.orbisksdk.BackgroundCallback") {
    DefineMethod("onEvent", [](Text propsStr) {
        OrbiskLogger::Log("onEvent called with " + propsStr);
        HandleBackgroundCallback(propsStr);
    });
}

// One proxy is made on first use and shared by later calls; the static handle keeps it alive while
// the plugin may still call it.
NativeHandle OrbiskAndroidWrapper::BackgroundCallback() {
    static const NativeHandle proxy = std::make_shared<BackgroundCallbackProxy>();
    return proxy;
}

void OrbiskAndroidWrapper::InitializePlugin(Text /*args*/) {
    LogFailureOf([] {
        const std::string settings = OrbiskSettings::OrDefaults().GetInternalJsonSettings();
        NativeBridge& bridge = NativeBridge::Get();
        _currentActivity = bridge.FindClass(NativeBridge::kPlayerClass)->Get<NativeHandle>("currentActivity");
        _orbiskController =
            bridge.FindClass(JavaObjectName)
                ->Call<NativeHandle>("initializePlugin", _currentActivity, settings, BackgroundCallback());
    });
}

// Method names here are plain strings that must match the Java side; a misspelt one compiles and
// fails only when called.
std::string OrbiskAndroidWrapper::TestBridge(Text arg) { return Call<std::string>("testBridge", arg); }
std::string OrbiskAndroidWrapper::GetAppVersion() { return Call<std::string>("getAppVersion"); }
std::string OrbiskAndroidWrapper::GetAppBuildNumber() { return Call<std::string>("getAppBuildNumber"); }
std::string OrbiskAndroidWrapper::GetLocale() { return Call<std::string>("getLocale"); }
std::string OrbiskAndroidWrapper::GetAdvertisementId() { return Call<std::string>("getGaId"); }

std::string OrbiskAndroidWrapper::GetConsentStatus() {
    // True becomes Denied and false Authorized; false is also what Call gives while there is no
    // controller.
    const bool isLimited = Call<bool>("isLimitAdTrackingEnabled");
    return EnumExtensions::ToString(isLimited ? AuthorizationStatus::Denied : AuthorizationStatus::Authorized);
}

void OrbiskAndroidWrapper::ShowCmp() { Call("showCmp"); }
bool OrbiskAndroidWrapper::HasSupportedCmp() { return Call<bool>("hasSupportedCmp"); }
bool OrbiskAndroidWrapper::IsGdpr() { return Call<bool>("isGDPR"); }
bool OrbiskAndroidWrapper::CanShowAds() { return Call<bool>("canShowAds"); }
bool OrbiskAndroidWrapper::CanShowPersonalizedAds() { return Call<bool>("canShowPersonalizedAds"); }
bool OrbiskAndroidWrapper::CanTrackAnalytics() { return Call<bool>("canTrackAnalytics"); }

void OrbiskAndroidWrapper::NativeRequest(Text method, Text url, Text body, Text appId, Text authToken, int tryCount) {
    Call("nativeRequest", method, url, body, appId, authToken, tryCount);
}

void OrbiskAndroidWrapper::ShowAlert(Text title, Text message) { Call("showAlert", title, message); }

void OrbiskAndroidWrapper::ShowForceUpdate(Text title, Text message) { Call("showForceUpdate", title, message); }

void OrbiskAndroidWrapper::ShowNetworkOfflineView(Text content, Text buttonTitle) {
    CallOnUiThread("showNetworkOfflineView", content, buttonTitle);
}

void OrbiskAndroidWrapper::ShowBlockedPopupView(Text title, Text content, Text warningContent, Text buttonTitle) {
    Call("showBlockedPopupView", title, content, warningContent, buttonTitle);
}

void OrbiskAndroidWrapper::ShowPopupView(PopupType popupType, Text title, Text content, Text buttonTitle,
                                         Text privacyPolicyText, Text privacyPolicyUrl, Text termsOfServiceText,
                                         Text termsOfServiceUrl, Text dataRequestText, Text dataRequestUrl) {
    CallOnUiThread("showPopupView", EnumExtensions::ToUpperString(popupType), title, content, buttonTitle,
                   privacyPolicyText, privacyPolicyUrl, termsOfServiceText, termsOfServiceUrl, dataRequestText,
                   dataRequestUrl);
}

// Call alone would give 0 without a controller; this and the percentage give 1 instead.
int OrbiskAndroidWrapper::GetMemoryUsage() { return _orbiskController ? Call<int32_t>("getMemoryUsage") : 1; }

int OrbiskAndroidWrapper::GetMemoryUsagePercentage() {
    return _orbiskController ? Call<int32_t>("getMemoryUsagePercentage") : 1;
}

int64_t OrbiskAndroidWrapper::GetFirstInstallTime() { return Call<int64_t>("getFirstInstallTime"); }

}  // namespace OrbiskSDK
