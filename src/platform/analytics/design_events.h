#pragma once

#include <string>

#include "platform/core/call_log.h"
#include "platform/core/service.h"

namespace platform {

class LocalDesignEvents;

/// The analytics service that takes the game's design events.
class DesignEvents : public Service<DesignEvents> {
public:
    static LocalDesignEvents& Local();

    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
};

/// Keeps the latest events in memory. Nothing leaves the device.
class LocalDesignEvents final : public DesignEvents {
public:
    CallLog calls;

    void Initialize() override { calls.Record("Initialize"); }
    void SendDesignEvent(const std::string& name) override { calls.Record("SendDesignEvent", {name}); }
};

inline LocalDesignEvents& DesignEvents::Local() {
    static LocalDesignEvents local;
    return local;
}

}  // namespace platform
