#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };
/// Whether a line is printed on the console, or only kept where the log is read in the game (and by tests).
enum class LogOutput { Printed, KeptOnly };

/// The engine's log. Lines go to standard error unless a sink is set. Safe on any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view, LogOutput)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view text, LogOutput output = LogOutput::Printed);

    /// Replaces standard error as the destination; an empty sink restores it. Without a sink, a line that is only
    /// kept goes nowhere.
    static void SetSink(Sink sink);
    static void WriteToStandardError(LogLevel level, std::string_view text);

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
