#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/bridge/native_bridge.h"
#include "platform/core/call_log.h"
#include "platform/native_plugin/plugin_options.h"

namespace platform {

/// Stands in for the SDK's native plugin: the same controller class with the same methods and messages.
class LocalPlugin {
public:
    static constexpr char kControllerClass[] = "com.kelvostudio.orbisksdk.OrbiskController";
    /// The scene object that the plugin's messages go to.
    static constexpr char kReceiver[] = "Orbisk";

    static LocalPlugin& Instance();

    PluginOptions options;
    /// Every call but the questions that it answers.
    CallLog calls;

    /// The class with the static method "initializePlugin".
    NativeHandle ControllerClass();
    /// The same for a whole install, and empty while ad tracking is limited.
    std::string AdvertisingId() const;

private:
    using Text = const std::string&;

    LocalPlugin();

    NativeHandle Initialize(Text settings, NativeHandle callback);
    void DefineDeviceFacts(NativeObject& controller);
    void DefineConsent(NativeObject& controller);
    void DefinePopups(NativeObject& controller);
    void DefineRequests(NativeObject& controller);

    void SendEvent(Text name, const std::optional<ConsentFormError>& error = {});
    void SendInstallReferrer() const;
    void ShowConsentForm();
    void AnswerConsent(bool isGranted);
    int UsedMemory();

    NativeHandle _callback;
    int _usedMemory = 0;
    std::optional<double> _memoryReadAt;
};

}  // namespace platform
