/*
 * Brings up analytics and the remote configuration in a chain of routines: Initialize runs Start,
 * which checks the dependencies and hands over to StartServices, and FetchComplete activates the
 * fetched values and reports the outcome. The holder made by SetRemoteConfigClass is shared by the
 * whole chain: it supplies the defaults before the fetch and takes in the values after it, so it
 * has to be there first. Once running, the adapter turns the SDK's variant parameters into the
 * service's own types for each event.
 */
#include "services_sdk/adapters/analytics/analytics_adapter.h"

#include "engine/core/dispatcher.h"
#include "platform/analytics/push_messaging.h"
#include "platform/analytics/remote_values.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/modules/analytics.h"
#include "services_sdk/modules/cmp_service.h"
#include "services_sdk/modules/remote_debugger.h"

namespace OrbiskAnalytics {

using namespace OrbiskSDK;
using platform::AnalyticsService;
using platform::RemoteValues;

namespace {

// The remote value under this key goes to RemoteDebugger, apart from the configuration class.
constexpr char kPremiumUsersKey[] = "premium_users";

void LogAlways(std::string_view message, OrbiskLogType type = OrbiskLogType::Info) {
    OrbiskLogger::LogAlways(message, type, AnalyticsAdapter::LogPrefix);
}

/// Adds the value as one of the service's three types.
struct ParameterAdder {
    std::vector<platform::AnalyticsParameter>& parameters;
    const std::string& name;

    void operator()(std::monostate) const {}
    void operator()(bool flag) const { parameters.push_back({name, FlagText(flag)}); }
    // A bool is integral too, but for an exact match the plain overload above wins over a
    // template, so flags stay texts. The braces refuse a narrowing conversion: adding uint64_t to
    // the variant would fail to compile instead of wrapping large values.
    void operator()(std::integral auto number) const { parameters.push_back({name, int64_t{number}}); }
    void operator()(std::floating_point auto number) const { parameters.push_back({name, double{number}}); }
    void operator()(const std::string& text) const { parameters.push_back({name, text}); }
};

// Meant for a fetch that has been waited for: any status other than cancelled or failed reads as
// success.
const char* OutcomeOf(const platform::Task<>& fetch) {
    switch (fetch.Status()) {
        case platform::TaskStatus::Cancelled: return "Fetch canceled.";
        case platform::TaskStatus::Failed: return "Fetch encountered an error.";
        default: return "Fetch completed successfully!";
    }
}

std::string ProblemOf(const platform::FetchInfo& info) {
    // Pending is tested first, since a fetch that has not ended has no failure reason to go by.
    if (info.status == platform::FetchStatus::Pending) return "Latest Fetch call still pending.";
    switch (info.failureReason) {
        case platform::FetchFailureReason::Throttled: return "Fetch throttled until " + info.throttledUntil.ToIso();
        case platform::FetchFailureReason::Error: return "Fetch failed for unknown reason";
        default: return "";
    }
}

// Text that is not a JSON object is logged and dropped, and the users set earlier stay as they
// are.
void UpdatePremiumUsers(const std::string& json) {
    if (std::optional<Dictionary> users = Utils::ParseDictionary(json)) {
        return RemoteDebugger::Instance().SetPremiumUsers(std::move(*users));
    }
    OrbiskLogger::LogError(fmt::format("{} is not a JSON object, and is skipped.", kPremiumUsersKey),
                           AnalyticsAdapter::LogPrefix);
}

}  // namespace

void AnalyticsAdapter::Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) {
    BaseAdapter::Initialize(std::move(onInitialized), std::move(onProgressChanged));
    // Once the adapter is initialised, a repeated call goes no further than the base class and
    // starts no second routine.
    if (!IsInitialized()) StartRoutine(Start());
}

// The core waits for this adapter, so the failures handled here end in SetReady(false) instead of
// just stopping. StartServices is awaited outside the try because it has a handler of its own.
engine::Routine AnalyticsAdapter::Start() {
    try {
        ReportProgress(0.1f);
        const auto check = AnalyticsService::Get().CheckDependencies();
        co_await check.Wait();
        ReportProgress(0.3f);
        _dependencyStatus = check.Result();
    } catch (const std::exception& exception) {
        OrbiskLogger::LogException(exception);
        co_return SetReady(false, exception.what());
    }

    if (_dependencyStatus != platform::DependencyStatus::Available) {
        const std::string message = fmt::format("Could not resolve all dependencies of the analytics service: {}",
                                                engine::EnumName(_dependencyStatus));
        OrbiskLogger::LogError(message, LogPrefix);
        // Progress 1 means that the start is over, not that it worked; FetchComplete uses it in
        // the same way.
        ReportProgress(1);
        co_return SetReady(false, message);
    }
    ReportProgress(0.5f);
    co_await StartServices();
}

engine::Routine AnalyticsAdapter::StartServices() {
    OrbiskLogger::Log("Starting the analytics service", LogPrefix);
    // The user and the consent are passed on before the fetch begins.
    IdentifyUser();
    try {
        ReportProgress(0.6f);
        RegisterDefaults();
        ReportProgress(0.8f);
        // The fetch is started here and waited for only after the push subscription, so the two
        // can overlap.
        const platform::Task<> fetch = FetchDataAsync();
        SubscribeToPushMessages();
        LogAlways("The analytics service is available");
        co_await fetch.Wait();
        engine::Routine completion = FetchComplete(fetch);
        co_await completion;
    } catch (const std::exception& exception) {
        LogAlways(exception.what(), OrbiskLogType::Error);
        ReportProgress(0.1f);
        SetReady(false, exception.what());
    }
}

// Catches its own exceptions: without an identified user the start still goes on to the remote
// values. The id read here replaces one given earlier through SetUserId.
void AnalyticsAdapter::IdentifyUser() {
    try {
        _userId = Orbisk::OrbiskId();
        UpdateUserProperties();
        StartRoutine(FetchAnalyticsAppInstanceId());
    } catch (const std::exception& exception) {
        LogAlways(exception.what(), OrbiskLogType::Error);
    }
}

void AnalyticsAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    AnalyticsService::Get().SetUserProperty(key, value);
}

// SetUserId only stores the id and nothing here watches the consent, so this has to be called
// again for a change in either to reach the service.
void AnalyticsAdapter::UpdateUserProperties() {
    AnalyticsService& service = AnalyticsService::Get();
    SetUserProperty("environment", Environment);
    SetUserProperty(Analytics::Params::OrbiskSdkVersion, Orbisk::SdkVersion);
    // An empty id is not sent, so it cannot overwrite one that the service already has.
    if (!_userId.empty()) {
        service.SetUserId(_userId);
        service.SetCrashUserId(_userId);
    }

    const CmpService& consent = CmpService::Instance();
    SetUserProperty(AnalyticsService::kAdPersonalizationProperty, consent.CanShowPersonalizedAds() ? "true" : "false");
    // Every consent type gets the same answer, and gets it before collection is switched on below.
    for (const auto type : engine::EnumValues<platform::ConsentType>())
        service.SetConsent(type, consent.CanTrackAnalytics());
    service.SetCollectionEnabled(true);
}

// Nothing waits for this routine, so the adapter can report ready while AnalyticsInstanceId is
// still empty. A failed request leaves the stored id unchanged.
engine::Routine AnalyticsAdapter::FetchAnalyticsAppInstanceId() {
    const auto request = AnalyticsService::Get().GetInstanceId();
    co_await request.Wait();
    if (!request.Succeeded()) co_return LogAlways("The analytics instance id cannot be read");
    _analyticsInstanceId = request.Result();
    OrbiskLogger::Log("AnalyticsInstanceId: " + _analyticsInstanceId, LogPrefix);
}

void AnalyticsAdapter::RegisterDefaults() {
    // Without a named class, the defaults come from a plain RemoteConfigData.
    const Dictionary defaults =
        _remoteConfigInstance ? _remoteConfigInstance->ToDictionary() : Utils::ToDictionary(RemoteConfigData());
    RemoteValues::Map texts;
    // Dictionary values are JSON, while the service takes bare texts. Parsing removes the quoting,
    // so a string held as "easy" with its quotes is registered as easy without them.
    for (const auto& [key, value] : defaults) texts[key] = engine::JsonReader::Parse(value.text).Text();
    // The callback only writes a log line; the fetch does not wait for it.
    RemoteValues::Get().SetDefaults(std::move(texts)).Then([](const auto&) {
        LogAlways("RemoteConfig configured and ready!");
    });
}

platform::Task<> AnalyticsAdapter::FetchDataAsync() {
    LogAlways("Fetching data...");
    // The setting is in whole or part hours and becomes the age passed to Fetch, so 12 gives a
    // span of twelve hours.
    const auto cacheAge = engine::TimeSpan::FromHours(Orbisk::AppSettings().remoteConfigCacheExpireInHours);
    const platform::Task<> fetch = RemoteValues::Get().Fetch(cacheAge);
    ReportProgress(0.7f);
    return fetch;
}

// The task's own status is only logged. What decides between failure and activation is the status
// that the service keeps in its fetch info.
engine::Routine AnalyticsAdapter::FetchComplete(platform::Task<> fetch) {
    LogAlways(OutcomeOf(fetch));
    const platform::FetchInfo info = RemoteValues::Get().Info();
    if (info.status != platform::FetchStatus::Success) {
        LogAlways(ProblemOf(info));
        ReportProgress(1);
        co_return SetReady(false, ProblemOf(info));
    }

    const platform::Task<> activation = RemoteValues::Get().Activate();
    // The active values are read only after this wait, as before it they may not yet include what
    // was just fetched.
    co_await activation.Wait();
    LogAlways(fmt::format("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToIso()));
    // The values are read in before SetReady, so that a listener it wakes can already use them.
    LogFailureOf([this] { UpdateRemoteConfigData(); });
    ReportProgress(1);
    SetReady(true);
}

void AnalyticsAdapter::UpdateRemoteConfigData() {
    const RemoteValues::Map& active = RemoteValues::Get().Active();
    // Comes before the return below, so the premium users are updated even when the configuration
    // is excluded or no class was named.
    if (const std::string* premiumUsers = active.Find(kPremiumUsersKey)) UpdatePremiumUsers(*premiumUsers);
    if (RemoteDebugger::Instance().IsRemoteConfigExcluded() || !_remoteConfigInstance) return;

    Dictionary values;
    // The reverse of RegisterDefaults: each text is quoted as JSON again. A remote 5 therefore
    // reaches Set as the JSON string "5", not as a number.
    for (const auto& [key, text] : active) values[key] = {engine::ToJson(text)};
    _remoteConfigInstance->Set(values);
}

void AnalyticsAdapter::SubscribeToPushMessages() {
    platform::PushMessaging& push = platform::PushMessaging::Get();
    // Both handlers are added before Register, so that a token delivered straight away is not
    // missed. The log records the arrival but not the token itself.
    push.onTokenReceived.Add(this, [](const std::string& token) {
        LogAlways("Received a registration token");
        OrbiskCore::Instance()->devicePushToken = token;
    });
    push.onMessageReceived.Add(this,
                               [](const std::string& sender) { LogAlways("Received a new message from: " + sender); });
    push.Register();
}

void AnalyticsAdapter::ReportProgress(float progress) {
    // Progress passes through the dispatcher while SetReady calls its listeners directly, so do
    // not rely on the last progress arriving before the result.
    engine::Dispatcher::Enqueue(this, [this, progress] { InvokeOnProgressChanged(Tag::OrbiskAnalytics, progress); });
}

void AnalyticsAdapter::SetReady(bool success, const std::optional<std::string>& msg) {
    // The fallback text covers only an absent message; an empty one, which ProblemOf can return,
    // is passed on unchanged.
    if (!success) return InvokeOnInitialized(false, msg.value_or("Unknown Reason"));
    InvokeOnInitialized(true);
    OrbiskLogger::Log("Everything ready", LogPrefix);
}

void AnalyticsAdapter::SetRemoteConfigClass(const RemoteConfigClass& classType) {
    OrbiskLogger::Log("SetRemoteConfigClass is called " + classType.name, LogPrefix);
    try {
        // Thrown for the handler just below, so the caller sees no exception. Here, and when
        // createHolder itself throws, the assignment is not reached and the earlier holder stays.
        if (!classType.createHolder) throw std::invalid_argument("Provided class type cannot be null.");
        _remoteConfigInstance = classType.createHolder();
    } catch (const std::exception& exception) {
        OrbiskLogger::LogError(fmt::format("SetRemoteConfigClass error: {}", exception.what()), LogPrefix);
        OrbiskLogger::LogException(exception);
    }
}

// The null passes through the cast in GetRemoteConfigs and so reaches the game as null.
std::shared_ptr<RemoteConfigData> AnalyticsAdapter::RemoteConfigs() {
    return _remoteConfigInstance ? _remoteConfigInstance->Configs() : nullptr;
}

void AnalyticsAdapter::SendEvent(const std::string& eventName, const ValueMap& parameters) {
    std::vector<platform::AnalyticsParameter> typed;
    // A parameter without a value adds nothing, so the list can be shorter than the map.
    for (const auto& [name, value] : parameters) std::visit(ParameterAdder{typed, name}, value);
    AnalyticsService::Get().LogEvent(eventName, std::move(typed));
}

// Creates and registers the adapter without starting it; that is left to Initialize.
void AnalyticsLoader::Load() {
    OrbiskLogger::Log("AnalyticsLoader is loading");
    AdapterLoader::Install<IAnalyticsAdapter, AnalyticsAdapter>("OrbiskAnalytics");
}

}  // namespace OrbiskAnalytics
