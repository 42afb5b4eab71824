#include "services_sdk/core/utilities/orbisk_logger.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "services_sdk/core/orbisk_settings.h"

namespace OrbiskSDK {

OrbiskLogLevel OrbiskLogger::Level() {
    const engine::Ref<OrbiskSettings> settings = OrbiskSettings::Instance();
    return settings ? settings->logLevel : OrbiskLogLevel::Debug;
}

std::string OrbiskLogger::AppendPrefix(Prefix prefix) {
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
    if (!IsLoggingEnabled()) return;
    LogError(fmt::format("Exception msg: {}", exception.what()), LogPrefix);
    LogToEngine(exception);
}

void OrbiskLogger::LogAlways(std::string_view message, OrbiskLogType logType, Prefix prefix) {
    switch (logType) {
        case OrbiskLogType::Info: return engine::Log::Info("{} {}", AppendPrefix(prefix), message);
        case OrbiskLogType::Warning: return engine::Log::Warning("{} {}", AppendPrefix(prefix), message);
        case OrbiskLogType::Error: return engine::Log::Error("{} {}", AppendPrefix(prefix), message);
    }
}

void OrbiskLogger::LogToEngine(const std::exception& exception) {
    engine::Log::Error("{}: {}", engine::TypeName(typeid(exception)), exception.what());
}

}  // namespace OrbiskSDK
