/*
 * Builds each log line from a coloured, bold tag and the message text, then hands it to the
 * engine's log. General messages share one prefix and differ in colour and level, while LogEvent
 * takes its tag from the event type. Exceptions go out untagged.
 */
#include "foundation/core/k_logger.h"

#include "engine/core/log.h"

namespace game {
namespace {

std::string Tag(std::string_view color, std::string_view prefix) {
    return fmt::format("<color={}><b>{}</b></color>", color, prefix);
}

std::optional<std::string> EventTag(EventLogType type) {
    switch (type) {
        case EventLogType::Design: return Tag("#00FFFF", KLogger::DesignEventPrefix);
        case EventLogType::Attribution: return Tag("pink", KLogger::AttributionEventPrefix);
        case EventLogType::Service: return Tag("orange", KLogger::ServiceEventPrefix);
        case EventLogType::Recording: return Tag("green", KLogger::RecordingEventPrefix);
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return std::nullopt;
}

}  // namespace

void KLogger::Log(const Message& message) { engine::Log::Info("{} {}", Tag("orange", Prefix), message.text); }
void KLogger::LogWarning(const Message& message) { engine::Log::Warning("{} {}", Tag("orange", Prefix), message.text); }
void KLogger::LogError(const Message& message) { engine::Log::Error("{} {}", Tag("red", Prefix), message.text); }
void KLogger::LogException(const std::exception& exception) {
    engine::Log::Write(engine::LogLevel::Fault, exception.what());
}

void KLogger::LogEvent(const Message& message, std::optional<EventLogType> eventType) {
    const std::optional<std::string> tag = eventType ? EventTag(*eventType) : std::nullopt;
    // An omitted type and one without a tag both end here, so the message text is not logged.
    if (!tag) return engine::Log::Error("un valid event type");
    engine::Log::Info("{} <color=white>{}</color>", *tag, message.text);
}

}  // namespace game
