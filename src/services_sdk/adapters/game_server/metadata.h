#pragma once

// The free-form JSON objects that the game server keeps with its records.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "services_sdk/core/utilities/dictionary.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

using OptionalText = std::optional<std::string>;

/// The keys under which a player's profile travels with the player's records.
struct MetadataKey {
    static constexpr char kAvatarUrl[] = "avatar_url";
    static constexpr char kCountry[] = "country";
    static constexpr char kLang[] = "lang";
    static constexpr char kDisplayName[] = "display_name";
};

/// An empty text gives no map. A text that does not parse is logged, leaves the map as it was, and gives false.
bool ParseMetadata(const std::string& text, std::optional<Dictionary>& map);

/// Nothing when there is no map, no such key or a null under it.
OptionalText FindText(const std::optional<Dictionary>& map, std::string_view key);

}  // namespace OrbiskSDK::Core::Adapters::GameServer
