/*
 * Turns metadata text into a dictionary and reads single values from it as optional text.
 */
#include "services_sdk/adapters/game_server/metadata.h"

#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

bool ParseMetadata(const std::string& text, std::optional<Dictionary>& map) {
    try {
        // Parsing finishes before the assignment, so an exception leaves the map untouched.
        map = text.empty() ? std::nullopt : std::optional(engine::FromJson<Dictionary>(text));
        return true;
    } catch (const std::exception& exception) {
        OrbiskLogger::LogException(exception);
        return false;
    }
}

OptionalText FindText(const std::optional<Dictionary>& map, std::string_view key) {
    const engine::RawJson* value = map ? map->Find(key) : nullptr;
    // Values are raw JSON: a bare null is dropped, while the string "null" keeps its quotes and
    // passes.
    if (!value || value->text == "null") return std::nullopt;
    return Utils::InvariantCultureToString(*value);
}

}  // namespace OrbiskSDK::Core::Adapters::GameServer
