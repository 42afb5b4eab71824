#pragma once

#include <string>

#include "platform/core/call_log.h"
#include "platform/core/service.h"

namespace platform {

class LocalAnalyticsService;

/// The mobile analytics service, which takes events by short names.
class AnalyticsService : public Service<AnalyticsService> {
public:
    static LocalAnalyticsService& Local();

    virtual void LogEvent(const std::string& name) = 0;
};

/// Keeps the latest events in memory. Nothing leaves the device.
class LocalAnalyticsService final : public AnalyticsService {
public:
    CallLog calls;

    void LogEvent(const std::string& name) override { calls.Record("LogEvent", {name}); }
};

inline LocalAnalyticsService& AnalyticsService::Local() {
    static LocalAnalyticsService local;
    return local;
}

}  // namespace platform
