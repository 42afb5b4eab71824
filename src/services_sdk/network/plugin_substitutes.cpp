/*
 * Stands in for the native plugin with answers from the platform layer, the diagnostics and fixed
 * values. The web variant builds on the editor one and overrides what differs. Stubs such as
 * NativeRequest end in OnUnsupported, which is silent in the editor and warns on the web.
 */
#include "services_sdk/network/plugin_substitutes.h"

#include <fmt/format.h>

#include "platform/device/device.h"
#include "services_sdk/core/utilities/diagnostic_utils.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {

void OrbiskEditorWrapper::InitializePlugin(Text) { OrbiskCallbacks::InvokeEvent(CallbackType::OnPluginInitialized); }

std::string OrbiskEditorWrapper::TestBridge(Text arg) {
    return fmt::format("{}\nTestBridge\n{}", EditorModeMessage, arg);
}

std::string OrbiskEditorWrapper::GetAppVersion() { return platform::Application::Version(); }

std::string OrbiskEditorWrapper::GetLocale() { return Utils::GetLanguageCode(); }

void OrbiskEditorWrapper::ShowCmp() { OrbiskLogger::LogWarning("Google CMP is not supported editor.", "CMP"); }

int OrbiskEditorWrapper::GetMemoryUsage() { return DiagnosticUtils::Instance().MemoryUsage; }

int OrbiskEditorWrapper::GetMemoryUsagePercentage() { return DiagnosticUtils::Instance().MemoryUsagePercentage; }

void OrbiskWebGLWrapper::InitializePlugin(Text args) {
    // Written only when missing, so that later starts keep the time of the first one.
    if (!FileUtils::IsFileExists(FileType::FirstInstallTime)) {
        FileUtils::SaveToFile(FileType::FirstInstallTime, Utils::TimestampMilliseconds());
    }
    // Comes last because it raises the ready event, and a listener may then ask for the install
    // time.
    OrbiskEditorWrapper::InitializePlugin(args);
}

std::string OrbiskWebGLWrapper::TestBridge(Text) {
    OnUnsupported();
    return {};
}

void OrbiskWebGLWrapper::ShowCmp() { OrbiskLogger::LogWarning("Google CMP is not supported webgl.", "CMP"); }

int64_t OrbiskWebGLWrapper::GetFirstInstallTime() {
    int64_t time = 0;
    // A file that holds no value gives 0, and so does a read that throws.
    LogFailureOf([&] { time = FileUtils::ReadFromFile<int64_t>(FileType::FirstInstallTime).value_or(0); });
    return time;
}

void OrbiskWebGLWrapper::OnUnsupported() { OrbiskLogger::LogWarning("No-Opt on WebGL"); }

}  // namespace OrbiskSDK
