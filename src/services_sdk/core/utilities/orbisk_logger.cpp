/*
 * Formats the SDK's log lines and passes them to the engine's log. The level in OrbiskSettings is
 * read again for each call, so a change takes effect at once. Log, LogWarning and LogError write
 * nothing at Suppress, while LogAlways and LogToEngine skip that check.
 */
#include "services_sdk/core/utilities/orbisk_logger.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "services_sdk/core/orbisk_settings.h"

namespace OrbiskSDK {

OrbiskLogLevel OrbiskLogger::Level() {
    const engine::Ref<OrbiskSettings> settings = OrbiskSettings::Instance();
    // Without a settings object logging is on.
    return settings ? settings->logLevel : OrbiskLogLevel::Debug;
}

std::string OrbiskLogger::AppendPrefix(Prefix prefix) {
    // The tag "Session" gives "[OrbiskSDK]<Session>", and no tag gives the bare prefix.
    return prefix ? fmt::format("{}<{}>", LogPrefix, *prefix) : LogPrefix;
}

void OrbiskLogger::Log(std::string_view message, Prefix prefix) {
    if (IsLoggingEnabled()) LogAlways(message, OrbiskLogType::Info, prefix);
}

void OrbiskLogger::LogWarning(std::string_view message, Prefix prefix) {
    if (IsLoggingEnabled()) LogAlways(message, OrbiskLogType::Warning, prefix);
}

void OrbiskLogger::LogError(std::string_view message, Prefix prefix) {
    if (IsLoggingEnabled()) LogAlways(message, OrbiskLogType::Error, prefix);
}

void OrbiskLogger::LogException(const std::exception& exception) {
    // Needed here although LogError checks too, because LogToEngine would write at Suppress.
    if (!IsLoggingEnabled()) return;
    LogError(fmt::format("Exception msg: {}", exception.what()), LogPrefix);
    LogToEngine(exception);
}

void OrbiskLogger::LogAlways(std::string_view message, OrbiskLogType logType, Prefix prefix) {
    engine::LogLevel level = engine::LogLevel::Info;
    switch (logType) {
        case OrbiskLogType::Info: break;
        case OrbiskLogType::Warning: level = engine::LogLevel::Warning; break;
        case OrbiskLogType::Error: level = engine::LogLevel::Error; break;
        // A value outside the enumerators writes nothing.
        default: return;
    }
    // While the services' diagnostics are suppressed, what they still say is kept for the in-game log, and only an
    // error is printed: their notes and warnings on a start that works would read as faults.
    const bool printed = level == engine::LogLevel::Error || IsLoggingEnabled();
    // At Suppress, a warning passed straight to LogAlways is kept only and an error is printed.
    // One passed to LogWarning never gets this far.
    engine::Log::Write(level, fmt::format("{} {}", AppendPrefix(prefix), message),
                       printed ? engine::LogOutput::Printed : engine::LogOutput::KeptOnly);
}

void OrbiskLogger::LogToEngine(const std::exception& exception) {
    // The reference is to a polymorphic type, so typeid names the class actually thrown, not
    // std::exception.
    engine::Log::Error("{}: {}", engine::TypeName(typeid(exception)), exception.what());
}

}  // namespace OrbiskSDK
