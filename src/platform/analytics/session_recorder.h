#pragma once

#include <string>

#include "platform/core/call_log.h"
#include "platform/core/service.h"

namespace platform {

class LocalSessionRecorder;

/// The service that records play sessions.
class SessionRecorder : public Service<SessionRecorder> {
public:
    struct Options {
        std::string projectKey;
        int frameRate = 0;
    };

    static LocalSessionRecorder& Local();
    /// The project key and frame rate of the install's settings.
    static Options ConfiguredOptions();

    virtual void SetUp(const Options& options) = 0;
    virtual void SetUserIdentifier(const std::string& userId) = 0;
    virtual void StartRecording() = 0;
    virtual void SendCustomEvent(const std::string& name) = 0;
};

/// Notes what it is asked to do, and records nothing.
class LocalSessionRecorder final : public SessionRecorder {
public:
    CallLog calls;

    void SetUp(const Options& options) override { calls.Record("SetUp", {std::to_string(options.frameRate)}); }
    void SetUserIdentifier(const std::string& userId) override { calls.Record("SetUserIdentifier", {userId}); }
    void StartRecording() override { calls.Record("StartRecording"); }
    void SendCustomEvent(const std::string& name) override { calls.Record("SendCustomEvent", {name}); }
};

}  // namespace platform
