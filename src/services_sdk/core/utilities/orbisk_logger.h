#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace OrbiskSDK {

enum class OrbiskLogLevel { Debug, Suppress };
enum class OrbiskLogType { Info, Warning, Error };

/// The SDK's log. Every line starts with the SDK's prefix and the tag of the part that wrote it, if it has one.
class OrbiskLogger {
public:
    using Prefix = std::optional<std::string_view>;

    static constexpr char LogPrefix[] = "[OrbiskSDK]";

    static OrbiskLogLevel Level();
    static bool IsLoggingEnabled() { return Level() == OrbiskLogLevel::Debug; }
    static std::string AppendPrefix(Prefix prefix);

    static void Log(std::string_view message, Prefix prefix = {});
    static void LogWarning(std::string_view message, Prefix prefix = {});
    static void LogError(std::string_view message, Prefix prefix = {});
    static void LogException(const std::exception& exception);
    /// Writes whatever the log level is. At Suppress, only an error is printed; the rest is kept for the in-game log.
    static void LogAlways(std::string_view message, OrbiskLogType logType = OrbiskLogType::Info, Prefix prefix = {});

    /// Hands an exception to the engine's log, whatever the log level is.
    static void LogToEngine(const std::exception& exception);
};

/// Runs the step. An exception is logged and goes no further: the SDK never takes the game down with it.
template <class Step>
void LogFailureOf(Step&& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        OrbiskLogger::LogException(exception);
    }
}

/// A flag as log lines and analytics parameters spell it.
constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace OrbiskSDK
