/*
 * Takes the host and key from settings when constructed; the listed JSON fields can then replace
 * the host but not the key.
 */
#include "services_sdk/data/game_server_config.h"

#include "engine/storage/settings_file.h"

namespace OrbiskSDK {
namespace {

const engine::Setting<std::string> kHost("game_server_host", "games.kelvostudio.example");
const engine::Setting<std::string> kServerKey("game_server_key", std::string(64, '0'));

}  // namespace

GameServerConfig::GameServerConfig() : Host(kHost.Get()), ServerKey(kServerKey.Get()) {}

void GameServerConfig::Fields(engine::FieldList& f) {
    // Read as "enabled", unlike the other fields, which use their member names.
    f("IsEnabled", IsEnabled, {.key = "enabled"});
    f("Scheme", Scheme);
    f("Host", Host);
    f("Port", Port);
}

}  // namespace OrbiskSDK
