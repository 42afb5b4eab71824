#pragma once

#include <vector>

#include "services_sdk/adapters/game_server/metadata.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

enum class MetadataType { Account, LeaderboardRecord, TournamentRecord };

/// The player's account at the game server.
class User {
public:
    User();
    User(std::string id, std::string username, std::string deviceId, std::string lang, std::string location,
         std::string timezone);

    std::string Id;
    std::string CustomId;
    std::string Username;
    OptionalText DisplayName = "";
    std::string AvatarUrl;
    std::string Lang = "en";
    std::string Location;
    std::string Timezone;
    /// What is sent along with the account and with each kind of score.
    engine::OrderedMap<MetadataType, Dictionary> MetadataDict;
    // The linked accounts.
    std::string AppleId;
    std::string SocialNetworkId;
    std::string GoogleId;
    std::string GameCenterId;
    bool Online = false;
    std::string Wallet;
    std::vector<std::string> Devices;

    /// A JSON object.
    const std::string& Metadata() const { return _metadata; }
    /// Fills every map anew from it and from the profile.
    void SetMetadata(std::string metadata);
    void SetMetadataBy(MetadataType type, std::optional<Dictionary> metadata);
    void Fields(engine::FieldList& f);

private:
    void BuildMetadataDictionary();
    void AddProfile(MetadataType type, Dictionary& map) const;

    std::string _metadata;
};

}  // namespace OrbiskSDK::Core::Adapters::GameServer
