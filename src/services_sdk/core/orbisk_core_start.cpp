#include "engine/core/time.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/diagnostic_utils.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/session_utils.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/core/utilities/version_check_utils.h"
#include "services_sdk/network/request.h"
#include "services_sdk/ui/orbisk_splash_view.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace OrbiskSDK {

using engine::Time;

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNoContent = 204;
constexpr double kFirstHealthCheckDelay = 1;

}  // namespace

/// One moment on each of the three clocks.
struct OrbiskCore::Moment {
    double gameTime = Time::Now();
    double realTime = Time::RealNow();
    engine::DateTime wallClock = engine::DateTime::UtcNow();
};

void OrbiskCore::ReportProgress(Tag tag, float progress, float totalProgress) {
    OrbiskCallbacks::InvokeEvent(CallbackType::OnLoadingProgress,
                                 OrbiskCallbacks::Progress(tag, progress, totalProgress));
}

void OrbiskCore::OnNativePluginInitialized() {
    OrbiskCallbacks::OnPluginInitialized.Remove(this, &OrbiskCore::OnNativePluginInitialized);
    OrbiskLogger::Log("Orbisk native plugin initialized.");
    _isPluginInitialized = true;
    InitSdk();
}

void OrbiskCore::InitSdk() {
    ReportProgress(Tag::OrbiskSDK, 0, 0);
    BundleId();
    VendorId();
    _advertisementId = Plugin().GetAdvertisementId();
    appVersion = Plugin().GetAppVersion();
    appBuildNumber = Plugin().GetAppBuildNumber();
    firstInstallTime = GetFirstInstallTime();
    consentStatus = EnumExtensions::ToEnum<AuthorizationStatus>(Plugin().GetConsentStatus());
    _utilities = {&SessionUtils::Instance(), &DiagnosticUtils::Instance()};
    StartRoutine(InitSDK());
}

engine::Routine OrbiskCore::InitSDK() {
    if (OrbiskAPIEnvironment::HasBackend()) StartRoutine(WatchApiHealth(_healthResponse.retryPeriod));

    LogIds("Before open request started");
    const Moment start;
    RequestAppOpen();
    ReportProgress(Tag::OrbiskSDK, 0.25f, 0);
    const float timeout = OrbiskSettings::OrDefaults().openTimeout;
    while (_isOpenRequestWaiting && !Time::HasElapsed(Time::Now() - start.gameTime, timeout)) {
        co_await engine::NextFrame();
    }

    ApplyOpenResponse();
    SendOpeningEvents(start);
    SaveOpenResponse();
    LogIds("After open request finished");
    if (!PassGates()) co_return;
    ReportOfflineSession();

    ReportProgress(Tag::OrbiskSDK, 1, 0);
    _isReady = true;
    co_await InitAdapters();
    OrbiskCallbacks::InvokeEvent(CallbackType::OnSDKInitialized);
}

void OrbiskCore::LogIds(const char* heading) {
    const std::string orbiskId = OrbiskId();
    OrbiskLogger::Log(fmt::format("{}\nOrbiskId: {}\nClientId: {}", heading, orbiskId, ClientId()));
}

engine::Routine OrbiskCore::WatchApiHealth(int period) {
    co_await engine::Seconds(kFirstHealthCheckDelay);
    while (true) {
        CheckApiHealth();
        co_await engine::Seconds(period);
    }
}

void OrbiskCore::CheckApiHealth() {
    const auto onAnswer = [this](const Response<HealthResponse>& response) {
        _isCircuitBreakerEnabled = response.ResponseCode != kStatusOk;
        if (!_isCircuitBreakerEnabled && response.data) _healthResponse = *response.data;
    };
    const auto onFail = [](const ResponseStatus& response) { OrbiskLogger::LogError(response.ToString()); };
    const Request request = Request::New(RequestType::Health, std::make_shared<BasePayload>(), "GET");
    StartRoutine(Api().RequestWithResponse<HealthResponse>(request, onAnswer, onFail));
}

void OrbiskCore::RequestAppOpen() {
    StartRoutine(SendAppOpenRequest());
    OrbiskLogger::Log("AdvertisementId: " + AdvertisementId());
}

engine::Routine OrbiskCore::SendAppOpenRequest() {
    const std::shared_ptr<UserPayload> payload = UserPayload::New();
    try {
        _cachedOpenResponse = FileUtils::ReadFromFile<OpenResponse>(FileType::OpenResponseCache);
    } catch (const std::exception& exception) {
        OrbiskLogger::LogError(exception.what());
    }

    // Without an address there is no one to ask: the start goes on as after an open request that failed.
    if (!OrbiskAPIEnvironment::HasBackend()) {
        OrbiskLogger::Log("The open request is not sent: there is no backend.");
        co_return;
    }

    const OrbiskSettings& settings = OrbiskSettings::OrDefaults();
    for (int tries = 0; tries < settings.openMaxRetryAttempts && !_isOpenRequestSuccess; ++tries) {
        if (tries > 0) co_await engine::Seconds(settings.openRetryDelaySeconds);
        _isOpenRequestWaiting = true;
        engine::Routine attempt = Api().RequestWithResponse<OpenResponse>(
            Request::New(RequestType::UserOpen, payload, "POST"), std::bind_front(&OrbiskCore::OnAppOpenAnswered, this),
            std::bind_front(&OrbiskCore::OnAppOpenFailed, this));
        co_await attempt;
        OrbiskLogger::Log("Open respond: " + engine::ToJson(_openResponse, engine::JsonForm::Wire));
    }
    if (!_isOpenRequestSuccess) OrbiskLogger::Log("Failed to send open request after retries.");
    _isOpenRequestWaiting = false;
}

void OrbiskCore::OnAppOpenAnswered(const Response<OpenResponse>& response) {
    if (response.ResponseCode == kStatusNoContent && _cachedOpenResponse) {
        SendSdkEvent(ActivityKind::Event, OrbiskEvent::HashedOpenResponse);
        _openResponse = *_cachedOpenResponse;
    } else if (response.ResponseCode == kStatusOk && response.data) {
        _openResponse = *response.data;
    } else {
        return;
    }
    _isOpenRequestSuccess = true;
    _isOpenRequestWaiting = false;
    if (IsOrbiskIdFromRemote()) UpdateOrbiskId(_openResponse.orbiskId, true);
}

void OrbiskCore::OnAppOpenFailed(const ResponseStatus& response) {
    // It is not queued for later: its answer would go unread, and every offline run would add to the queue file.
    OrbiskLogger::LogError("App open failed with message: " + response.Message);
    _isOpenRequestWaiting = false;
}

void OrbiskCore::ApplyOpenResponse() {
    const engine::Ref<OrbiskUI> ui = OrbiskUI::Instance();
    if (ui && ui->SplashView()) ui->SplashView()->Hide();
    countryCode = _openResponse.countryCode;
    ReportProgress(Tag::OrbiskSDK, 0.5f, 0);

    if (IsOrbiskIdFromRemote() && _openResponse.orbiskId != OrbiskId()) {
        UpdateOrbiskId(_openResponse.orbiskId, false);
    } else if (OrbiskId().empty()) {
        UseClientIdForOrbiskId();
    }

    _appSettings = _openResponse.settings;
    InitUtilities();
    SessionUtils::Instance().StartSession();
}

void OrbiskCore::InitUtilities() {
    SessionUtils::Instance().Init(!AppSettings().HasDisabledActivityKind(ActivityKind::Session));
    DiagnosticUtils::Instance().IsMemoryUsageEnabled = AppSettings().isMemoryUsageEnabled;
    DiagnosticUtils::Instance().Init(AppSettings().isDiagnosticsEnabled);
}

void OrbiskCore::SendOpeningEvents(const Moment& start) {
    SendSdkEvent(ActivityKind::Session, OrbiskEvent::SessionStart);

    const Moment now;
    const Params parameters = Params::New({
        {"use_client_id_for_backend", _useClientIdForBackend},
        {"client_id", ClientId()},
        {"real_duration", (now.wallClock - start.wallClock).TotalMilliseconds()},
        {"game_duration", static_cast<float>((now.gameTime - start.gameTime) * 1000)},
        {"real_time_since_startup", static_cast<float>((now.realTime - start.realTime) * 1000)},
        {"is_first_open", isFirstOpen},
        {"first_install_time", firstInstallTime},
    });
    SendSdkEvent(isFirstOpen ? ActivityKind::Install : ActivityKind::Event, OrbiskEvent::AppOpen, parameters);
}

void OrbiskCore::SaveOpenResponse() {
    SaveIdDatabase();
    LogFailureOf([this] {
        // The default must not replace a real answer, which the backend may later confirm with a bare 204.
        if (!_isOpenRequestSuccess && FileUtils::IsFileExists(FileType::OpenResponseCache)) return;
        FileUtils::SaveToFile(FileType::OpenResponseCache, _openResponse);
    });
}

bool OrbiskCore::HasNewAppUpdate(UpdateType type) const {
    if (!_openResponse.settings || !_openResponse.settings->appUpdate) return false;
    const AppUpdate& update = *_openResponse.settings->appUpdate;
    return VersionCheckUtils::CompareVersions(appVersion, update.appVersion) == VersionComparisonResult::Lesser &&
           update.UpdateType() == type;
}

bool OrbiskCore::PassGates() {
    ComplianceHandler().SetOpenResponse(_openResponse);

    if (HasNewAppUpdate(UpdateType::Hard)) {
        OrbiskLogger::LogWarning("New hard/force update needed");
        SendSdkEvent(ActivityKind::Event, OrbiskEvent::ForceUpdateSeen, Params::New().Set("app_version", appVersion));
        // The core never gets ready in this run, so nothing else would send the queue.
        ProcessQueue(true, false);
        ShowForceUpdate(_openResponse.settings->appUpdate->title, _openResponse.settings->appUpdate->message);
        return false;
    }
    if (const auto& blocked = _openResponse.compliance.blocked; blocked && blocked->isRequired) {
        ComplianceHandler().ShowBlockedPopupView();
        return false;
    }
    ComplianceHandler().ShowTermsOfServicePopup(false);
    return true;
}

void OrbiskCore::ReportOfflineSession() {
    LogFailureOf([this] {
        const std::string sessionId = FileUtils::ReadFromFile<std::string>(FileType::OfflineSession).value_or("");
        if (sessionId.empty()) return;
        SendSdkEvent(ActivityKind::Event, OrbiskEvent::PreviousOfflineSession,
                     Params::New().Set("sessionId", sessionId));
        FileUtils::SaveToFile(FileType::OfflineSession, std::string());
    });
}

}  // namespace OrbiskSDK
