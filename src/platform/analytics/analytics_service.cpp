/*
 * Answers analytics calls from memory: the two queries give tasks that finish after the configured
 * delay, and events go into a bounded queue. The options are copied from the settings once, when
 * the single instance is built, so later changes are made on the instance itself.
 */
#include "platform/analytics/analytics_service.h"

#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/device/device.h"

namespace platform {
namespace {

const engine::Setting<LocalAnalyticsService::Options> kOptions("analytics", {});

constexpr size_t kKeptEvents = 1000;

}  // namespace

LocalAnalyticsService& AnalyticsService::Local() { return LocalAnalyticsService::Instance(); }

void LocalAnalyticsService::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("dependencyStatus", dependencyStatus);
    f("dependencyError", dependencyError);
    f("instanceIdError", instanceIdError);
}

LocalAnalyticsService::LocalAnalyticsService() : options(kOptions.Get()) {}

LocalAnalyticsService& LocalAnalyticsService::Instance() {
    static LocalAnalyticsService instance;
    return instance;
}

Task<DependencyStatus> LocalAnalyticsService::CheckDependencies() {
    // A non-empty error wins over the status, and the task then fails instead of completing.
    return AnswerLater(options.delay, options.dependencyStatus, options.dependencyError);
}

Task<std::string> LocalAnalyticsService::GetInstanceId() {
    return AnswerLater(options.delay, InstallId("platform.analytics_instance_id"), options.instanceIdError);
}

void LocalAnalyticsService::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // The call log gets the name alone; the parameters are kept only in the events queue.
    calls.Record("LogEvent", {name});
    // Dropping the oldest first keeps the queue at 1000 or fewer.
    if (events.size() == kKeptEvents) events.pop_front();
    events.push_back({name, std::move(parameters)});
}

}  // namespace platform
