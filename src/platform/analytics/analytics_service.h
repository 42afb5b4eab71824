#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/call_log.h"
#include "platform/core/service.h"
#include "platform/core/task.h"

namespace engine {
class FieldList;
}

namespace platform {

class LocalAnalyticsService;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// The analytics and crash-reporting service.
class AnalyticsService : public Service<AnalyticsService> {
public:
    /// The user property that allows personalised ads: "true" or "false".
    static constexpr char kAdPersonalizationProperty[] = "allow_personalized_ads";

    static LocalAnalyticsService& Local();

    /// Whether the device has what this service, remote values and push messages need.
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual Task<std::string> GetInstanceId() = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCrashUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(ConsentType type, bool isGranted) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {}) = 0;
};

/// Keeps what it is told in memory, and sends nothing anywhere.
class LocalAnalyticsService : public AnalyticsService {
public:
    /// The setting "analytics".
    struct Options {
        double delay = 0;
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        /// Makes the dependency check itself fail with this message.
        std::string dependencyError;
        std::string instanceIdError;

        void Fields(engine::FieldList& f);
    };

    struct User {
        std::string id;
        std::string crashId;
        std::map<std::string, std::string> properties;
        std::map<ConsentType, bool> consent;
        bool isCollectionEnabled = false;
    };

    static LocalAnalyticsService& Instance();

    Options options;
    User user;
    CallLog calls;
    /// The latest events with their parameters, oldest first.
    std::deque<AnalyticsEvent> events;

    Task<DependencyStatus> CheckDependencies() override;
    Task<std::string> GetInstanceId() override;
    void SetUserId(const std::string& userId) override { user.id = userId; }
    void SetCrashUserId(const std::string& userId) override { user.crashId = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override { user.properties[name] = value; }
    void SetConsent(ConsentType type, bool isGranted) override { user.consent[type] = isGranted; }
    void SetCollectionEnabled(bool isEnabled) override { user.isCollectionEnabled = isEnabled; }
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {}) override;

private:
    LocalAnalyticsService();
};

}  // namespace platform
