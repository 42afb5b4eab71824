#pragma once

#include "engine/data/json.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/saving/save_file_handler.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"
#include "support/world_test.h"

namespace support {

/// A world with what nearly all game code reaches for: encrypted saving, the shipped game settings, a new player's
/// record, the built-in remote configuration, and a scene loader that knows the unlocks but never starts the game.
class GameTest : public WorldTest {
protected:
    GameTest() {
        game::SaveFileHandler::CheckMigration();
        Spawn<game::GameSettingHandler>([](game::GameSettingHandler& handler) { handler.settings = Settings(); });
        Spawn<game::PersistManager>();
        Spawn<game::SceneLoader>([](game::SceneLoader& loader) {
            loader.SetEnabled(false);
            loader.levelUnlocker = loader.GetObject().AddComponent<game::LevelUnlocker>();
            loader.levelUnlocker->unlockedLevels = {game::SceneType::Dig};
        });
    }

    static game::GameSettings& Settings() { return game::GameSettings::Define(); }
    static game::PersistManager& Persist() { return *game::PersistManager::Instance(); }
    static game::PrisonRemoteConfig& Remote() { return game::RemoteManager::Config(); }

    /// Makes a level count as unlocked, without the events and resets of unlocking it in play.
    static void MarkUnlocked(game::SceneType level) { game::SceneLoader::Instance()->levelUnlocker->unlockedLevels.push_back(level); }

    /// Reads remote parameters, given as one JSON object, over the configuration in force.
    static void SetRemote(std::string_view json) { engine::FromJsonInto(json, Remote(), engine::JsonForm::SnakeCase); }
};

}  // namespace support
