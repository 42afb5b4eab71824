#include "platform/analytics/analytics_service.h"

#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/device/device.h"

namespace platform {
namespace {

const engine::Setting<LocalAnalytics::Options> kOptions("analytics", {});

constexpr size_t kKeptEvents = 1000;

}  // namespace

AnalyticsService& AnalyticsService::Local() { return LocalAnalytics::Instance(); }

void LocalAnalytics::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("dependencyStatus", dependencyStatus);
    f("dependencyError", dependencyError);
    f("instanceIdError", instanceIdError);
}

LocalAnalytics::LocalAnalytics() : options(kOptions.Get()) {}

LocalAnalytics& LocalAnalytics::Instance() {
    static LocalAnalytics instance;
    return instance;
}

Task<DependencyStatus> LocalAnalytics::CheckDependencies() {
    return AnswerLater(options.delay, options.dependencyStatus, options.dependencyError);
}

Task<std::string> LocalAnalytics::GetInstanceId() {
    return AnswerLater(options.delay, InstallId("platform.analytics_instance_id"), options.instanceIdError);
}

void LocalAnalytics::LogEvent(AnalyticsEvent event) {
    if (events.size() == kKeptEvents) events.pop_front();
    events.push_back(std::move(event));
}

}  // namespace platform
