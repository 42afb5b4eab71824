#pragma once

#include "engine/data/json.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/saving/save_file_handler.h"
#include "foundation/settings/game_settings.h"
#include "support/world_test.h"

namespace support {

/// A world with what nearly all game code reaches for: encrypted saving, the shipped game settings, a new player's
/// record and the built-in remote configuration.
class GameTest : public WorldTest {
protected:
    GameTest() {
        game::SaveFileHandler::CheckMigration();
        Spawn<game::GameSettingHandler>([](game::GameSettingHandler& handler) { handler.settings = Settings(); });
        Spawn<game::PersistManager>();
    }

    static game::GameSettings& Settings() { return game::GameSettings::Define(); }
    static game::PersistManager& Persist() { return *game::PersistManager::Instance(); }
    static game::PrisonRemoteConfig& Remote() { return game::RemoteManager::Config(); }

    /// Reads remote parameters, given as one JSON object, over the configuration in force.
    static void SetRemote(std::string_view json) { engine::FromJsonInto(json, Remote(), engine::JsonForm::SnakeCase); }
};

}  // namespace support
