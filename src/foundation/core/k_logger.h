#pragma once

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The analytics service that a logged event went to.
enum class EventLogType { Design, Attribution, Service, Recording };

/// The studio's tagged front to the engine's log. Lines carry the console's rich-text markup.
class KLogger {
public:
    static constexpr char Prefix[] = "[KELVO]";
    static constexpr char DevPrefix[] = "";
    static constexpr char DesignEventPrefix[] = "[DESIGN_EVENT]";
    static constexpr char AttributionEventPrefix[] = "[ATTRIBUTION_EVENT]";
    static constexpr char ServiceEventPrefix[] = "[SERVICE_EVENT]";
    static constexpr char RecordingEventPrefix[] = "[RECORDING_EVENT]";

    /// Anything that has a text form.
    struct Message {
        template <class T>
        Message(const T& value) : text(fmt::format("{}", value)) {}

        std::string text;
    };

    static void Log(const Message& message);
    static void LogWarning(const Message& message);
    static void LogError(const Message& message);
    static void LogException(const std::exception& exception);
    static void LogEvent(const Message& message, std::optional<EventLogType> eventType = {});

    // Silent in the shipped game.
    static void LogDev(const Message&) {}
    static void LogDevError(const Message&) {}
    static void LogAction(const Message&) {}
};

}  // namespace game
