#pragma once

#include <string>

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

/// Where the game server is. The remote configuration can move it, but the key only ever comes from the settings file.
struct GameServerConfig {
    GameServerConfig();

    bool IsEnabled = false;
    std::string Scheme = "https";
    std::string Host;
    int Port = 443;
    std::string ServerKey;

    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK
