/*
 * Declares an adapter that starts in coroutines and keeps what they learn: the dependency status,
 * the two ids and the configuration holder. The private routines run in the order Start,
 * StartServices, FetchComplete, and report through ReportProgress and SetReady.
 */
#pragma once

#include "platform/analytics/analytics_service.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/base_adapter.h"

namespace OrbiskAnalytics {

/// Puts analytics, the remote configuration and push messages behind the SDK. It starts first and is waited for, so
/// it always reports, however its start goes.
class AnalyticsAdapter : public OrbiskSDK::BaseAdapter<AnalyticsAdapter>, public OrbiskSDK::IAnalyticsAdapter {
public:
    static constexpr char LogPrefix[] = "Analytics";
    static constexpr char Environment[] = "production";

    bool WaitForInitialize() const override { return true; }
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override;

    const std::string& UserId() const override { return _userId; }
    // Only stores the id; UpdateUserProperties is what sends it to the service.
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    const std::string& AnalyticsInstanceId() const override { return _analyticsInstanceId; }
    void SetAnalyticsInstanceId(std::string instanceId) override { _analyticsInstanceId = std::move(instanceId); }
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void UpdateUserProperties() override;
    using IAnalyticsAdapter::SetRemoteConfigClass;
    void SetRemoteConfigClass(const OrbiskSDK::RemoteConfigClass& classType) override;
    void SendEvent(const std::string& eventName, const OrbiskSDK::ValueMap& parameters = {}) override;

private:
    std::shared_ptr<OrbiskSDK::RemoteConfigData> RemoteConfigs() override;

    engine::Routine Start();
    engine::Routine StartServices();
    void IdentifyUser();
    engine::Routine FetchAnalyticsAppInstanceId();
    void RegisterDefaults();
    platform::Task<> FetchDataAsync();
    // Takes the task by value, so the coroutine keeps its own copy across its waits and does not
    // depend on the caller's variable.
    engine::Routine FetchComplete(platform::Task<> fetch);
    void UpdateRemoteConfigData();
    void SubscribeToPushMessages();
    void ReportProgress(float progress);
    void SetReady(bool success, const std::optional<std::string>& msg = {});

    // Begins as unavailable, so a check that never finished cannot pass for a good one.
    platform::DependencyStatus _dependencyStatus = platform::DependencyStatus::UnavailableOther;
    std::string _userId;
    // Stays empty until the service answers or SetAnalyticsInstanceId is called.
    std::string _analyticsInstanceId;
    // Null until SetRemoteConfigClass succeeds; fetched values are then not read into any class.
    std::unique_ptr<OrbiskSDK::IRemoteConfig> _remoteConfigInstance;
};

class AnalyticsLoader {
public:
    /// Runs before the first scene.
    static void Load();
};

}  // namespace OrbiskAnalytics
