/*
 * Gives the game one static entry point to the SDK and holds no state beyond the support address
 * setting. Most calls are forwarded to the core through AskCore, those for the native plugin go
 * one step further through AskPlugin, and adapters are looked up by interface. The ids are best
 * read after the SDK is ready, and reading two of them earlier logs a warning.
 */
#include "services_sdk/core/orbisk.h"

#include "engine/storage/settings_file.h"
#include "platform/device/url_opener.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/game_server/game_server_adapter.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/orbisk_settings.h"

namespace OrbiskSDK {
namespace {

// The second text is the default, used when the settings hold no other address.
const engine::Setting<std::string> kSupportMail("support_mail", "support@kelvostudio.example");

// Reaches the plugin through the core. Everything is captured by reference, so the operation has
// to run before this call returns.
template <class Operation, class... Args>
auto AskPlugin(Operation operation, const Args&... args) {
    return AskCore([&](OrbiskCore& core) { return std::invoke(operation, core.Plugin(), args...); });
}

// Only warns: the caller carries on and returns whatever the core has at that time.
void WarnIfNotReady(const char* id) {
    if (Orbisk::IsReady()) return;
    OrbiskLogger::LogAlways(
        fmt::format(
            "Orbisk id is not ready yet!\nYou should listen `OrbiskCallbacks.OnSDKInitialized` event before using {}",
            id),
        OrbiskLogType::Warning);
}

}  // namespace

// Reads a static member, so it needs no running core.
std::string Orbisk::Platform() { return OrbiskCore::Platform; }
void Orbisk::Initialize() { AskCore(&OrbiskCore::Init); }
bool Orbisk::IsReady() { return AskCore(&OrbiskCore::IsReady); }
engine::Ref<OrbiskSettings> Orbisk::Settings() { return OrbiskSettings::Instance(); }
AppSettings Orbisk::AppSettings() { return AskCore(&OrbiskCore::AppSettings); }

std::string Orbisk::OrbiskId() {
    WarnIfNotReady("OrbiskId");
    return AskCore(&OrbiskCore::OrbiskId);
}

std::string Orbisk::ClientId() {
    WarnIfNotReady("ClientId");
    return AskCore(&OrbiskCore::ClientId);
}

// Gives no warning when read early, unlike the two ids above.
std::string Orbisk::VendorId() { return AskCore(&OrbiskCore::VendorId); }
std::string Orbisk::BundleId() { return AskCore(&OrbiskCore::BundleId); }
bool Orbisk::IsFirstOpen() { return AskCore(&OrbiskCore::isFirstOpen); }
std::string Orbisk::CountryCode() { return AskCore(&OrbiskCore::countryCode); }
std::string Orbisk::DevicePushToken() { return AskCore(&OrbiskCore::devicePushToken); }

std::string Orbisk::GetAdvertisementId() { return AskPlugin(&OrbiskPlugin::GetAdvertisementId); }
std::string Orbisk::TestBridge(const std::string& arg) { return AskPlugin(&OrbiskPlugin::TestBridge, arg); }
std::string Orbisk::GetSdkVersion() { return AskPlugin(&OrbiskPlugin::GetSdkVersion); }
std::string Orbisk::GetAppVersion() { return AskPlugin(&OrbiskPlugin::GetAppVersion); }
std::string Orbisk::GetAppBuildNumber() { return AskPlugin(&OrbiskPlugin::GetAppBuildNumber); }
std::string Orbisk::GetConsentStatus() { return AskPlugin(&OrbiskPlugin::GetConsentStatus); }

void Orbisk::ShowTermsOfServicePopup(bool force) {
    // A lambda is needed because the handler is reached through the core and is not a core method
    // itself.
    AskCore([force](OrbiskCore& core) { core.ComplianceHandler().ShowTermsOfServicePopup(force); });
}

void Orbisk::ShowAlert(const std::string& title, const std::string& message) {
    AskPlugin(&OrbiskPlugin::ShowAlert, title, message);
}

// Goes to the core, whereas ShowAlert goes to the plugin.
void Orbisk::ShowForceUpdate(const std::string& title, const std::string& message) {
    AskCore(&OrbiskCore::ShowForceUpdate, title, message);
}

void Orbisk::ShowSupportView(const std::string& subject, const std::string& body) {
    // Both ids are added below the player's text so that the mail can be matched to an
    // installation. If the SDK is not ready, OrbiskId logs its warning and the mail still opens.
    const std::string text = fmt::format("{}\n\nKelvo ID: {}\nIDFV: {}", body, OrbiskId(), VendorId());
    // Subject and body are escaped because they sit in a URL query: a raw "A&B" as the subject
    // would end at "A", and the line breaks in the body would not be valid.
    platform::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", kSupportMail.Get(),
                                  Utils::ReplaceEscapeCharsForUrl(subject), Utils::ReplaceEscapeCharsForUrl(text)));
}

void Orbisk::Event(const std::string& name, int level, const OptionalParams& parameters) {
    // The caller supplies no values for the two arguments before the parameters, so an empty text
    // and 0 are passed.
    AskCore(&OrbiskCore::SendCustomEvent, name, level, "", 0, parameters);
}

// The three level calls differ only in the status they pass and share one path in the core.
void Orbisk::LevelStarted(int level, const std::string& levelName, const OptionalParams& parameters) {
    AskCore(&OrbiskCore::ProgressionEvent, LevelStatus::Start, level, levelName, parameters);
}

void Orbisk::LevelSucceeded(int level, const std::string& levelName, const OptionalParams& parameters) {
    AskCore(&OrbiskCore::ProgressionEvent, LevelStatus::Success, level, levelName, parameters);
}

void Orbisk::LevelFailed(int level, const std::string& levelName, const OptionalParams& parameters) {
    AskCore(&OrbiskCore::ProgressionEvent, LevelStatus::Fail, level, levelName, parameters);
}

void Orbisk::AdImpression(const std::string& name, const OptionalParams& parameters) {
    // An ad impression has no level argument, so -1 is sent in its place.
    AskCore(&OrbiskCore::SendActivityEvent, ActivityKind::AdImpression, name, -1, "", 0, parameters);
}

platform::Task<AvatarResponse> Orbisk::GetAvatars() {
    // The reference is held in a local, so the test and the call use the same core.
    if (const engine::Ref<OrbiskCore> core = OrbiskCore::Instance()) return core->GetAvatars();
    const platform::Task<AvatarResponse> cancelled;
    // Without a core the caller gets a task that is already cancelled, so code waiting on it is
    // not left hanging.
    cancelled.Cancel();
    return cancelled;
}

// This and the getters below look the adapter up on each call and cache nothing here, so the
// answer follows what the loader holds at that time.
engine::Ref<IAnalyticsAdapter> Orbisk::AnalyticsAdapter() { return AdapterLoader::GetAdapter<IAnalyticsAdapter>(); }
engine::Ref<IAdMediationAdapter> Orbisk::AdMediationAdapter() {
    return AdapterLoader::GetAdapter<IAdMediationAdapter>();
}
engine::Ref<IAttributionAdapter> Orbisk::AttributionAdapter() {
    return AdapterLoader::GetAdapter<IAttributionAdapter>();
}
engine::Ref<ISocialAdapter> Orbisk::SocialAdapter() { return AdapterLoader::GetAdapter<ISocialAdapter>(); }
engine::Ref<IGameServerAdapter> Orbisk::GameServerAdapter() { return AdapterLoader::GetAdapter<IGameServerAdapter>(); }

}  // namespace OrbiskSDK
