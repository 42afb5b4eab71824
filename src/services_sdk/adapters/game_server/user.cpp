/*
 * Keeps one metadata dictionary per kind of use and writes the player's profile into them. Parsed
 * metadata goes in first and the profile second, so the profile wins where keys clash. Changing a
 * profile field later does not update the dictionaries until they are rebuilt.
 */
#include "services_sdk/adapters/game_server/user.h"

#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

User::User() {
    // Gives each type an entry, which the constructor's loop and SetMetadataBy rely on.
    for (const MetadataType type : engine::EnumValues<MetadataType>()) MetadataDict[type] = {};
}

User::User(std::string id, std::string username, std::string deviceId, std::string lang, std::string location,
           std::string timezone)
    : User() {
    Id = std::move(id);
    Username = std::move(username);
    Devices = {std::move(deviceId)};
    Lang = std::move(lang);
    Location = std::move(location);
    Timezone = std::move(timezone);
    // Must follow the assignments above, since AddProfile copies the fields as they are now.
    for (auto& [type, map] : MetadataDict) AddProfile(type, map);
}

void User::SetMetadata(std::string metadata) {
    _metadata = std::move(metadata);
    BuildMetadataDictionary();
}

void User::SetMetadataBy(MetadataType type, std::optional<Dictionary> metadata) {
    // Missing metadata or an unknown type ends in an empty dictionary. The profile is not added
    // here.
    const bool isKept = metadata && MetadataDict.contains(type);
    MetadataDict[type] = isKept ? std::move(*metadata) : Dictionary();
}

void User::BuildMetadataDictionary() {
    OrbiskLogger::Log("Setting user metadata dictionary.");
    // Text that does not parse changes no dictionary. Empty text parses to nothing, so the old
    // entries stay and only the profile is refreshed.
    if (std::optional<Dictionary> parsed; ParseMetadata(_metadata, parsed)) {
        for (const MetadataType type : engine::EnumValues<MetadataType>()) {
            if (parsed) MetadataDict[type] = *parsed;
            AddProfile(type, MetadataDict[type]);
        }
    }
    OrbiskLogger::Log("Setting user metadata dictionary finished.");
}

void User::AddProfile(MetadataType type, Dictionary& map) const {
    // Values are stored as JSON, so a Lang of en becomes "en" with its quotes.
    map[MetadataKey::kLang] = {engine::ToJson(Lang)};
    // The account dictionary takes only the language from the profile.
    if (type == MetadataType::Account) return;
    map[MetadataKey::kAvatarUrl] = {engine::ToJson(AvatarUrl)};
    map[MetadataKey::kCountry] = {engine::ToJson(Location)};
    map[MetadataKey::kDisplayName] = {engine::ToJson(DisplayName)};
}

void User::Fields(engine::FieldList& f) {
    f("Id", Id);
    f("CustomId", CustomId);
    f("Username", Username);
    f("DisplayName", DisplayName);
    f("AvatarUrl", AvatarUrl);
    f("Lang", Lang);
    f("Location", Location);
    f("Timezone", Timezone);
    f("Metadata", _metadata);
    f("AppleId", AppleId);
    f("SocialNetworkId", SocialNetworkId);
    f("GoogleId", GoogleId);
    f("GameCenterId", GameCenterId);
    f("Online", Online);
    f("Wallet", Wallet);
    f("Devices", Devices);
    // Comes last because it needs the profile fields read above.
    if (f.IsReading()) BuildMetadataDictionary();
}

}  // namespace OrbiskSDK::Core::Adapters::GameServer
