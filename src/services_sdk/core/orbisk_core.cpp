/*
 * Connects the SDK's core object to the engine and to the native plugin. Creation names the
 * object, subscribes to the plugin's answer and starts the plugin; that answer leads to the rest
 * of the start. Until `_isReady` is set, the frame, pause, focus and low-memory callbacks do
 * nothing. After that, each frame ends by sending queued requests, and a change of focus saves or
 * restores them. Native messages come in by name through OnMessage and go to the matching handler.
 */
#include "services_sdk/core/orbisk_core.h"

#include "engine/core/dispatcher.h"
#include "platform/net/image_loader.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/diagnostic_utils.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/network/orbisk_android_wrapper.h"

namespace OrbiskSDK {

void OrbiskCore::Init() const { OrbiskLogger::Log("OrbiskCore start initializing."); }

OrbiskPlugin& OrbiskCore::Plugin() {
    if (!_orbiskPlugin) _orbiskPlugin = std::make_unique<OrbiskAndroidWrapper>();
    return *_orbiskPlugin;
}

// Built once, with the keys found at the first call. Later calls fetch the settings again but do
// not rebuild the object.
OrbiskAPI& OrbiskCore::Api() {
    const OrbiskSettings& settings = OrbiskSettings::OrDefaults();
    if (!_orbiskAPI) _orbiskAPI.emplace(settings.appId, settings.appSecret, Plugin(), _failedQueue);
    return *_orbiskAPI;
}

OrbiskComplianceHandler& OrbiskCore::ComplianceHandler() {
    if (!_complianceHandler) _complianceHandler.emplace(_openResponse);
    return *_complianceHandler;
}

// The defaults are stored in the member because a reference is returned; a temporary would be gone
// by the time the caller read it.
const AppSettings& OrbiskCore::AppSettings() {
    if (!_appSettings) _appSettings = OrbiskSDK::AppSettings::Default();
    return *_appSettings;
}

void OrbiskCore::ShowForceUpdate(const std::string& title, const std::string& message) {
    Plugin().ShowForceUpdate(title.empty() ? "Update Available" : title,
                             message.empty() ? "Please update your app from the store." : message);
}

void OrbiskCore::ShowCompliancePopup(const BaseComplianceData& data) {
    Plugin().ShowPopupView(PopupType::Content, data.title, data.content, data.textActionButton, data.privacyPolicyText,
                           data.privacyPolicyUrl, data.termsOfServiceText, data.termsOfServiceUrl, "", "");
}

void OrbiskCore::OnCreate() {
    // The native plugin addresses its messages to this name.
    GetObject().SetName("Orbisk");
    MonoSingleton::OnCreate();
    if (_isPluginInitialized) return OrbiskLogger::LogWarning("Orbisk is already initialized");
    // An instance that is not registered stops here, before it subscribes or touches the plugin.
    if (!IsRegistered()) return;

    MetadataTracker::Load();
    // Subscribing comes before InitializePlugin, so an answer that arrives during that call still
    // finds its listener.
    OrbiskCallbacks::OnPluginInitialized.Add(this, &OrbiskCore::OnNativePluginInitialized);
    Plugin().InitializePlugin("");
}

// Runs whether or not the SDK is ready. Requests saved earlier go back into the failed queue,
// where they wait until OnAfterFrame sees `_isReady`.
void OrbiskCore::OnStart() {
    RebuildQueue();
    platform::ImageLoader::Initialize();
}

void OrbiskCore::OnFrame() {
    if (!_isReady || !AppSettings().isDiagnosticsEnabled) return;
    DiagnosticUtils::Instance().LogData(GetMemoryUsage(), GetMemoryUsagePercentage());
}

// Not forced, so nothing goes out between the loss of focus and its return, while
// `_isProcessQueue` is false. Failed requests are retried one by one here, not in batches.
void OrbiskCore::OnAfterFrame() {
    if (_isReady) ProcessQueue(false, false);
}

void OrbiskCore::OnPause(bool isPaused) {
    if (!_isReady) return;
    for (IUtility* utility : _utilities) utility->OnPauseChanged(isPaused);
}

void OrbiskCore::OnFocus(bool hasFocus) {
    if (!_isReady) return;
    for (IUtility* utility : _utilities) utility->OnFocusChanged(hasFocus);
    hasFocus ? RebuildQueue() : FlushQueueOnFocusLoss();
}

void OrbiskCore::OnLowMemory() {
    if (_isReady && AppSettings().isMemoryUsageEnabled) SendDiagnosticEvent(OrbiskEvent::DiagnosticLowMemory);
}

void OrbiskCore::OnQuit() {
    MonoSingleton::OnQuit();
    KeepLateFailures();
}

// The names must match the native side's text exactly, and a new message needs a row in this
// table. The argument is passed on unchanged; false tells the caller that no handler knew the
// name.
bool OrbiskCore::OnMessage(std::string_view name, const std::string& argument) {
    using Handler = void (OrbiskCore::*)(const std::string&);
    constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"OnUserConsentAction", &OrbiskCore::OnUserConsentAction},
        {"OnSetConsentResult", &OrbiskCore::OnSetConsentResult},
        {"OnForwardEvent", &OrbiskCore::OnForwardEvent},
        {"OnFailedRequest", &OrbiskCore::OnFailedRequest},
        {"OnInstallReferrer", &OrbiskCore::OnInstallReferrer},
    };
    for (const auto& [message, handler] : kHandlers) {
        if (message != name) continue;
        (this->*handler)(argument);
        return true;
    }
    return false;
}

void OrbiskCore::OnUserConsentAction(const std::string& userAction) {
    OrbiskLogger::Log("OnUserConsentAction called with " + userAction);
    if (userAction == "TOS_ACCEPT") ComplianceHandler().SendTosAccept();
}

void OrbiskCore::OnSetConsentResult(const std::string& status) {
    OrbiskLogger::Log("SetConsentResult called with " + status);
    consentStatus = EnumExtensions::ToEnum<AuthorizationStatus>(status);
    // Read straight from the plugin, because AdvertisementId() keeps the first value that is not
    // empty and would miss a change brought by the new consent.
    _advertisementId = Plugin().GetAdvertisementId();
    SendSdkEvent(ActivityKind::AttUpdate, OrbiskEvent::SetConsentStatus, Params::New().Set("status", status));
    engine::Dispatcher::Enqueue(this, [this] { RequestUserUpdate(); });
    OrbiskCallbacks::InvokeEvent(CallbackType::OnConsentResulted, consentStatus);
}

void OrbiskCore::OnForwardEvent(const std::string& propsStr) { OrbiskCallbacks::ForwardEvent(propsStr); }

void OrbiskCore::OnFailedRequest(const std::string& reqJson) {
    Api().EnqueueFailRequest(reqJson);
    // Failures can still arrive during the quit, after OnQuit has done its own save, so each one
    // is stored as it comes.
    if (engine::World::Current().IsQuitting()) KeepLateFailures();
}

void OrbiskCore::OnInstallReferrer(const std::string& referralDataJson) {
    LogFailureOf([&] {
        OrbiskLogger::Log("ReferralData: " + referralDataJson);
        SendSdkEvent(ActivityKind::Event, OrbiskEvent::AndroidReferral, Params::New().Set(referralDataJson));
    });
}

}  // namespace OrbiskSDK
