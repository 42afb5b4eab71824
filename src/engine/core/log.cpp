/*
 * Write passes a line to the sink if one is set, otherwise to standard error, and holds one mutex
 * throughout, so its lines do not interleave.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Recursive, because the sink runs with the lock held and may itself log.
std::recursive_mutex mutex;
Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view text, LogOutput output) {
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(level, text, output);
    if (output == LogOutput::Printed) WriteToStandardError(level, text);
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void Log::WriteToStandardError(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must match the enum.
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "FAULT: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

}  // namespace engine
