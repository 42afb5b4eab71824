#pragma once

#include <optional>
#include <string>

#include "loopback_backend.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/utilities/storage.h"
#include "support/temporary_data_folder.h"
#include "support/ui_test.h"

namespace sdk_test {

/// The SDK with the game's settings and views, in an empty scene and a new data folder, on a clock that follows the
/// frames. There is no backend unless a test sets one.
class SdkTest : public support::UiTest {
protected:
    SdkTest();
    ~SdkTest() override;

    /// Runs the load-time set-up, as far as the first scene. Launch does it if the test has not.
    void Load();
    /// Starts the SDK as the game does.
    void Launch();
    /// The same, and runs until its modules are up.
    void Start();

    void SetRemoteValues(const std::string& json);
    void WriteFile(OrbiskSDK::FileType type, const std::string& text);
    std::string ReadFile(OrbiskSDK::FileType type);
    /// Moves the wall clock without running a frame.
    static void Pass(double seconds);
    void TapObject(std::string_view name);

    static OrbiskSDK::OrbiskCore& Core() { return *OrbiskSDK::OrbiskCore::Instance(); }

    support::TemporaryDataFolder folder;
    /// How often OnSDKInitialized was raised.
    int initialized = 0;

private:
    bool _isLoaded = false;
};

/// The same against a server on loopback, which switches event collection on.
class BackendTest : public SdkTest {
protected:
    using Call = LoopbackBackend::Call;

    BackendTest();

    /// Has the backend answer the open call with this, which starts out as a user with event collection on.
    void AnswerOpen();
    /// Runs frames that take no game time until the network has brought the condition about.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);
    void StartOnline();
    /// Waits until the plugin has no request under way.
    void Settle();
    /// The events of this name that the backend has received.
    std::vector<Call> Events(std::string_view name) const;

    LoopbackBackend backend;
    OrbiskSDK::OpenResponse open;
    OrbiskSDK::AppSettings& settings = open.settings.emplace();
};

}  // namespace sdk_test
