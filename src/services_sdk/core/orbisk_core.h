#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/task.h"
#include "services_sdk/core/compliance_handler.h"
#include "services_sdk/core/utilities/mono_singleton.h"
#include "services_sdk/network/orbisk_api.h"
#include "services_sdk/network/orbisk_plugin.h"
#include "services_sdk/network/payloads.h"

namespace OrbiskSDK {

class IAdapter;
class IUtility;
class RemoteConfigData;

/// The events that the SDK itself reports to the backend.
struct OrbiskEvent {
    static constexpr char AppOpen[] = "app_open";
    static constexpr char AndroidReferral[] = "android_referral";
    static constexpr char SetConsentStatus[] = "set_consent_status";
    static constexpr char Diagnostic[] = "diagnostic";
    static constexpr char DiagnosticLowMemory[] = "diagnostic_low_memory";
    static constexpr char ForceUpdateSeen[] = "force_update_seen";
    static constexpr char SessionStart[] = "session_start";
    static constexpr char SessionEnd[] = "session_end";
    static constexpr char HashedOpenResponse[] = "hashed_open_response";
    static constexpr char PreviousOfflineSession[] = "previous_offline_session";
};

/// The content of the id file.
struct IdDatabase {
    std::string orbiskId;
    std::string clientId;

    std::string ToString() const { return "orbiskId: " + orbiskId + "\nclientId: " + clientId; }
    void Fields(engine::FieldList& f);
};

/// The running SDK. Creating it starts the native plugin, whose answer sets off the rest: the app-open call, the
/// gates, the adapters and the modules. Each section below has a source file of its own.
class OrbiskCore : public MonoSingleton<OrbiskCore> {
public:
    static constexpr const char* Platform = OrbiskSDK::Platform::Android;
    static constexpr char KeyOrbiskId[] = "OrbiskId";

    // What the payloads tell of this run.
    std::string appVersion;
    std::string appBuildNumber;
    /// True when this run made the client id.
    bool isFirstOpen = false;
    int64_t firstInstallTime = 0;
    AuthorizationStatus consentStatus = AuthorizationStatus::NotDetermined;
    std::optional<UaData> ua;
    int eventOrder = 0;
    std::string devicePushToken;
    std::string countryCode;

    // ---- Its helpers, the plugin and its messages: orbisk_core.cpp

    void Init() const;
    /// True once the gates are passed, which is before the adapters start.
    bool IsReady() const { return _isReady; }
    OrbiskPlugin& Plugin();
    OrbiskAPI& Api();
    OrbiskComplianceHandler& ComplianceHandler();
    /// The defaults until the app-open call is over.
    const OrbiskSDK::AppSettings& AppSettings();

    void ShowCmp() { Plugin().ShowCmp(); }
    bool HasSupportedCmp() { return Plugin().HasSupportedCmp(); }
    bool IsGdpr() { return Plugin().IsGdpr(); }
    bool CanShowAds() { return Plugin().CanShowAds(); }
    bool CanShowPersonalizedAds() { return Plugin().CanShowPersonalizedAds(); }
    bool CanTrackAnalytics() { return Plugin().CanTrackAnalytics(); }
    std::string GetLocale() { return Plugin().GetLocale(); }
    int64_t GetFirstInstallTime() { return Plugin().GetFirstInstallTime(); }
    int GetMemoryUsage() { return Plugin().GetMemoryUsage(); }
    int GetMemoryUsagePercentage() { return Plugin().GetMemoryUsagePercentage(); }
    void ShowForceUpdate(const std::string& title, const std::string& message);
    void ShowCompliancePopup(const BaseComplianceData& data);

    void OnUserConsentAction(const std::string& userAction);
    void OnSetConsentResult(const std::string& status);
    void OnForwardEvent(const std::string& propsStr);
    void OnFailedRequest(const std::string& reqJson);
    void OnInstallReferrer(const std::string& referralDataJson);

    // ---- The start: orbisk_core_start.cpp

    static void ReportProgress(Tag tag, float progress, float totalProgress);
    bool HasNewAppUpdate(UpdateType type) const;
    void CheckApiHealth();
    bool IsCircuitBreakerEnabled() const { return _isCircuitBreakerEnabled; }

    // ---- Ids: orbisk_core_identity.cpp

    /// The backend's id for the user. The client id stands in when it gives none.
    const std::string& OrbiskId();
    /// Made once for each install.
    const std::string& ClientId();
    const std::string& VendorId();
    const std::string& BundleId();
    const std::string& AdvertisementId();
    bool IsOrbiskIdFromRemote() const { return !_openResponse.orbiskId.empty(); }
    void LoadIdDatabaseIfNeeded();
    void UseClientIdForOrbiskId();
    void UpdateOrbiskId(const std::string& newId, bool updateFile);
    void UpdateClientId(const std::string& newId, bool updateFile);

    // ---- Events and the request queue: orbisk_core_queue.cpp

    void SendCustomEvent(const std::string& eventName, int level = -1, const std::string& levelName = {},
                         int64_t levelTime = 0, const OptionalParams& parameters = {});
    void SendActivityEvent(ActivityKind activityKind, const std::string& eventName, int level = -1,
                           const std::string& levelName = {}, int64_t levelTime = 0,
                           const OptionalParams& parameters = {});
    void ProgressionEvent(LevelStatus status, int level, const std::string& levelName,
                          const OptionalParams& parameters);
    void SendDiagnosticEvent(const std::string& eventName);
    void RequestUserUpdate();
    /// Fails when the backend cannot be reached, refuses, or answers with something else.
    platform::Task<AvatarResponse> GetAvatars();

    /// Whether the keys and the backend's settings allow the event. A refusal is logged.
    bool CanSendEvent(const std::string& eventName, std::optional<ActivityKind> activityKind = {});
    void EnqueueRequest(Request request);
    void CallApi(Request request);
    void ProcessQueue(bool forceToSend, bool isRequestLogicEnabled);
    engine::Routine BatchPost();
    void SaveQueue();
    void RebuildQueue();
    const std::vector<Request>& FailedRequests() const { return _failedQueue; }

private:
    struct Moment;
    struct AdapterTally;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void OnLowMemory() override;
    void OnQuit() override;
    bool OnMessage(std::string_view name, const std::string& argument) override;

    void OnNativePluginInitialized();
    void InitSdk();
    engine::Routine InitSDK();
    engine::Routine WatchApiHealth(int period);
    void LogIds(const char* heading);
    void RequestAppOpen();
    engine::Routine SendAppOpenRequest();
    void OnAppOpenAnswered(const Response<OpenResponse>& response);
    void OnAppOpenFailed(const ResponseStatus& response);
    void ApplyOpenResponse();
    void InitUtilities();
    void SendOpeningEvents(const Moment& start);
    void SaveOpenResponse();
    bool PassGates();
    void ReportOfflineSession();

    // orbisk_core_adapters.cpp
    engine::Routine InitAdapters();
    static void StartAdapter(IAdapter& adapter, const std::shared_ptr<AdapterTally>& tally);
    void ConfigureAdapters();
    engine::Routine InitModules(std::shared_ptr<const RemoteConfigData> remoteConfigs);

    void SaveIdDatabase() const;

    void SendSdkEvent(ActivityKind activityKind, const std::string& eventName, const OptionalParams& parameters = {});
    void EnqueueEvent(std::shared_ptr<EventPayload> payload);
    Request TakeFailedRequest(size_t index);
    void RetryDueRequests();
    void RetryBatch();
    void FlushQueueOnFocusLoss();
    void KeepLateFailures();

    inline static bool _isPluginInitialized = false;

    std::unique_ptr<OrbiskPlugin> _orbiskPlugin;
    std::optional<OrbiskAPI> _orbiskAPI;
    std::optional<OrbiskComplianceHandler> _complianceHandler;
    std::vector<IUtility*> _utilities;
    bool _isReady = false;
    std::optional<OrbiskSDK::AppSettings> _appSettings;

    std::string _orbiskId;
    std::string _clientId;
    std::string _bundleId;
    std::string _vendorId;
    std::string _advertisementId;
    IdDatabase _idDatabase;
    bool _isIdDatabaseLoaded = false;
    bool _useClientIdForBackend = false;

    HealthResponse _healthResponse;
    std::optional<OpenResponse> _cachedOpenResponse;
    OpenResponse _openResponse = OpenResponse::New();
    bool _isOpenRequestWaiting = false;
    bool _isOpenRequestSuccess = false;
    bool _isCircuitBreakerEnabled = false;

    std::deque<Request> _queue;
    std::vector<Request> _failedQueue;
    bool _isProcessQueue = false;
    /// False while a batch routine runs.
    bool _isProcessFailedBatch = true;
};

/// Runs an operation on the core, which this may create. Once the application is quitting and no core is left, it
/// does nothing and gives an empty value.
template <class Operation, class... Args>
auto AskCore(Operation operation, const Args&... args) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Operation, OrbiskCore&, const Args&...>>;
    const engine::Ref<OrbiskCore> core = OrbiskCore::Instance();
    return core ? Result(std::invoke(operation, *core, args...)) : Result();
}

}  // namespace OrbiskSDK
