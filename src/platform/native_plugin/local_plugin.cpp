/*
 * Provides the native plugin within the game. ControllerClass gives out an object whose
 * initializePlugin method leads to Initialize, and that returns a controller with methods for
 * device facts, consent, popups and requests. Those methods work on the one shared LocalPlugin, so
 * they see its current options and write to the same call log. News travels the other way as
 * events, through the callback given to Initialize or as messages to a scene object, and after a
 * delay rather than during the call that caused it.
 */
#include "platform/native_plugin/local_plugin.h"

#include <algorithm>
#include <charconv>

#include "engine/core/time.h"
#include "engine/data/date_time.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "engine/world/world.h"
#include "platform/core/call_later.h"
#include "platform/device/device.h"
#include "platform/device/system_dialog.h"
#include "platform/native_plugin/plugin_popups.h"
#include "platform/native_plugin/request_sender.h"
#include "platform/net/signed_request.h"

namespace platform {
namespace {

const engine::Setting<PluginOptions> kOptions("native_plugin", {});

constexpr char kFirstInstallKey[] = "platform.first_install_time";
constexpr char kReferrerSentKey[] = "platform.install_referrer_sent";
constexpr double kSecondsBetweenMemoryReads = 1;

struct PluginEvent {
    std::string name;
    std::optional<ConsentFormError> error;

    void Fields(engine::FieldList& f) {
        f("name", name);
        f("error", error);
    }
};

// The first call fixes the time and later runs read it back. An empty or unreadable stored value
// fails to parse and is replaced by the present time.
int64_t FirstInstallTime() {
    const std::string stored = engine::Preferences::GetString(kFirstInstallKey);
    int64_t milliseconds = 0;
    if (std::from_chars(stored.data(), stored.data() + stored.size(), milliseconds).ec == std::errc())
        return milliseconds;
    milliseconds = engine::DateTime::UtcNow().ToUnixMilliseconds();
    engine::Preferences::SetString(kFirstInstallKey, std::to_string(milliseconds));
    return milliseconds;
}

}  // namespace

LocalPlugin::LocalPlugin() : options(kOptions.Get()) {}

LocalPlugin& LocalPlugin::Instance() {
    static LocalPlugin instance;
    return instance;
}

// The methods capture this without owning it, which holds because Instance returns a static
// object.
NativeHandle LocalPlugin::ControllerClass() {
    auto controllerClass = std::make_shared<NativeObject>(kControllerClass);
    controllerClass->DefineMethod(
        "initializePlugin", [this](const NativeHandle& /*activity*/, Text settings, const NativeHandle& callback) {
            return Initialize(settings, callback);
        });
    return controllerClass;
}

// The limit wins over an id given in the options. Without either, a random id is made once and
// kept for this install.
std::string LocalPlugin::AdvertisingId() const {
    if (options.limitAdTracking) return {};
    return options.advertisingId.empty() ? InstallId("platform.advertising_id") : options.advertisingId;
}

// A further call replaces the callback for controllers handed out earlier too, as they all send
// through the same plugin.
NativeHandle LocalPlugin::Initialize(Text settings, NativeHandle callback) {
    calls.Record("initializePlugin", {settings});
    // Thrown after the call is recorded, so failed attempts show in the log, but before the
    // callback is replaced.
    if (options.failsToInitialize) throw NativeError("The native plugin could not start.");
    _callback = std::move(callback);

    auto controller = std::make_shared<NativeObject>(kControllerClass);
    DefineDeviceFacts(*controller);
    DefineConsent(*controller);
    DefinePopups(*controller);
    DefineRequests(*controller);

    // Never at once: the caller has yet to receive the controller.
    CallLater(options.readyDelay, [this] {
        // Comes before the referrer, which waits for a further delay of its own.
        SendEvent("OnPluginInitialized");
        SendInstallReferrer();
    });
    return controller;
}

// The options are read at each call and not copied, so an answer to the consent form shows in the
// next result.
void LocalPlugin::DefineDeviceFacts(NativeObject& controller) {
    controller.DefineMethod("testBridge", [](Text text) { return text; });
    controller.DefineMethod(
        "getAppVersion", [this] { return options.appVersion.empty() ? Application::Version() : options.appVersion; });
    controller.DefineMethod("getAppBuildNumber", [this] { return options.buildNumber; });
    controller.DefineMethod("getLocale", [this] { return options.locale.empty() ? Device::Locale() : options.locale; });
    controller.DefineMethod("isLimitAdTrackingEnabled", [this] { return options.limitAdTracking; });
    controller.DefineMethod("getGaId", [this] { return AdvertisingId(); });
    controller.DefineMethod("getFirstInstallTime", &FirstInstallTime);
    controller.DefineMethod("getMemoryUsage", [this] { return UsedMemory(); });
    // The total is read once, when the controller is made, and is at least 1 to keep the division
    // below from dividing by zero. The result is rounded down: 500 of 16000 megabytes is 3
    // percent.
    controller.DefineMethod("getMemoryUsagePercentage", [this, total = std::max(1, Device::MemoryMegabytes())] {
        return UsedMemory() * 100 / total;
    });
}

void LocalPlugin::DefineConsent(NativeObject& controller) {
    controller.DefineMethod("showCmp", [this] { ShowConsentForm(); });
    controller.DefineMethod("hasSupportedCmp", [this] { return options.consent.hasSupportedCmp; });
    controller.DefineMethod("isGDPR", [this] { return options.consent.isGdpr; });
    controller.DefineMethod("canShowAds", [this] { return options.consent.canShowAds; });
    controller.DefineMethod("canShowPersonalizedAds", [this] { return options.consent.canShowPersonalizedAds; });
    controller.DefineMethod("canTrackAnalytics", [this] { return options.consent.canTrackAnalytics; });
}

void LocalPlugin::DefinePopups(NativeObject& controller) {
    controller.DefineMethod("showAlert", [this](Text title, Text message) {
        calls.Record("showAlert", {title, message});
        popups::ShowAlert(title, message);
    });
    controller.DefineMethod("showForceUpdate", [this](Text title, Text message) {
        calls.Record("showForceUpdate", {title, message});
        popups::ShowForceUpdate(title, message);
    });
    controller.DefineMethod("showNetworkOfflineView", [this](Text content, Text button) {
        calls.Record("showNetworkOfflineView", {content, button});
        popups::ShowNetworkOffline(content, button);
    });
    controller.DefineMethod("showBlockedPopupView", [this](Text title, Text content, Text warning, Text button) {
        calls.Record("showBlockedPopupView", {title, content, warning, button});
        popups::ShowBlocked(title, content, warning, button);
    });
    // The type is recorded but has no effect on what is shown. The three pairs of text and address
    // become the popup's links, and accepting it posts "TOS_ACCEPT" to the receiver.
    controller.DefineMethod("showPopupView", [this](Text type, Text title, Text content, Text button, Text privacyText,
                                                    Text privacyUrl, Text termsText, Text termsUrl, Text dataText,
                                                    Text dataUrl) {
        calls.Record("showPopupView",
                     {type, title, content, button, privacyText, privacyUrl, termsText, termsUrl, dataText, dataUrl});
        popups::ShowContent(title, content, button,
                            {{privacyText, privacyUrl}, {termsText, termsUrl}, {dataText, dataUrl}},
                            [] { PostToSceneObject(kReceiver, "OnUserConsentAction", "TOS_ACCEPT"); });
    });
}

void LocalPlugin::DefineRequests(NativeObject& controller) {
    controller.DefineMethod(
        "nativeRequest", [this](Text method, Text url, Text body, Text appId, Text signature, int32_t tryCount) {
            // The signature goes to the sender but is left out of the log.
            calls.Record("nativeRequest", {method, url, body, appId, std::to_string(tryCount)});
            engine::World::Get<RequestSender>().Send(SignedRequest(method, url, body, appId, signature), tryCount);
        });
}

// Needs the callback unless events go out as messages. Initialize stores it before it queues the
// first event or returns a controller.
void LocalPlugin::SendEvent(Text name, const std::optional<ConsentFormError>& error) {
    const std::string props = engine::ToJson(PluginEvent{name, error}, engine::JsonForm::CamelCase);
    if (options.sendsEventsAsMessages) return SendToSceneObject(kReceiver, "OnForwardEvent", props);
    _callback->Call("onEvent", props);
}

void LocalPlugin::SendInstallReferrer() const {
    // A store takes a moment to answer, by which time the backend's settings are normally in force.
    constexpr double kDelay = 1;
    // Checked before the wait, so once the referrer has been sent, later runs do not even schedule
    // it.
    if (options.installReferrer.empty() || engine::Preferences::HasKey(kReferrerSentKey)) return;
    CallLater(kDelay, [referrer = options.installReferrer] {
        // Marked only when the wait is over: a game that closes within that second tries again in
        // its next run.
        engine::Preferences::SetInt(kReferrerSentKey, 1);
        SendToSceneObject(kReceiver, "OnInstallReferrer", referrer);
    });
}

void LocalPlugin::ShowConsentForm() {
    calls.Record("showCmp");
    if (options.consentFormError) {
        // No dialog appears and the consent stays as it was. The error is copied, and the event
        // still comes after showCmp has returned, as it does after an answer.
        return CallLater(0, [this, error = options.consentFormError] { SendEvent("OnCmpCompleted", error); });
    }
    // Both buttons have the default kind, Answer, so either one closes the dialog before its
    // callback runs.
    SystemDialog::Show({"ConsentDialog",
                        "Your privacy",
                        "May we use your data to personalise ads and to learn how the game is played?",
                        {{"AcceptButton", "Allow", [this] { AnswerConsent(true); }},
                         {"DeclineButton", "Don't allow", [this] { AnswerConsent(false); }}}});
}

// Declining turns off personalised ads and analytics and limits ad tracking, after which
// AdvertisingId returns an empty text. Whether ads may be shown at all, canShowAds, is left alone.
void LocalPlugin::AnswerConsent(bool isGranted) {
    options.consent.hasSupportedCmp = true;
    options.consent.canShowPersonalizedAds = isGranted;
    options.consent.canTrackAnalytics = isGranted;
    options.limitAdTracking = !isGranted;
    // The answer must hold in later runs too.
    kOptions.Set(options);
    CallLater(0, [this, isGranted] {
        // The result goes out before the completion, so whoever waits for the form to end already
        // has the answer.
        SendToSceneObject(kReceiver, "OnSetConsentResult", isGranted ? "Authorized" : "Denied");
        SendEvent("OnCmpCompleted");
    });
}

// Both memory methods share this reading, which is renewed at most once a second. After a reading
// at 10.0, a call at 10.5 gets the same number and one at 11.0 reads again. The empty
// _memoryReadAt makes the first call read.
int LocalPlugin::UsedMemory() {
    const double now = engine::Time::RealNow();
    if (!_memoryReadAt || now - *_memoryReadAt >= kSecondsBetweenMemoryReads) {
        _usedMemory = Device::UsedMemoryMegabytes();
        _memoryReadAt = now;
    }
    return _usedMemory;
}

}  // namespace platform
