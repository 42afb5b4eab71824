#pragma once

#include "content/templates/feedback.h"
#include "engine/audio/audio.h"
#include "engine/data/json.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/saving/save_file_handler.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"
#include "presentation/audio/feedback_manager.h"
#include "support/world_test.h"

namespace support {

/// A world with what nearly all game code reaches for: encrypted saving, the shipped game settings, a new player's
/// record, sound and haptics, the built-in remote configuration, and a scene loader that knows the unlocks but never
/// starts the game.
class GameTest : public virtual WorldTest {
protected:
    GameTest() {
        game::SaveFileHandler::CheckMigration();
        Spawn<game::GameSettingHandler>([](game::GameSettingHandler& handler) { handler.settings = Settings(); });
        Spawn<game::PersistManager>();
        Build("SoundManager", content::AddSoundManager);
        Spawn<game::FeedbackManager>();
        _ears =
            engine::Audio::OnStarted().Add([this](const engine::Audio::Heard& heard) { _heard.push_back(heard.clip); });
        platform::LocalHaptics::Instance().calls.Clear();
        Spawn<game::SceneLoader>([](game::SceneLoader& loader) {
            loader.SetEnabled(false);
            loader.levelUnlocker = loader.GetObject().AddComponent<game::LevelUnlocker>();
            loader.levelUnlocker->unlockedLevels = {game::SceneType::Dig};
        });
    }
    ~GameTest() override { engine::Audio::OnStarted().Remove(_ears); }

    static game::GameSettings& Settings() { return game::GameSettings::Define(); }
    static game::PersistManager& Persist() { return *game::PersistManager::Instance(); }
    static game::PrisonRemoteConfig& Remote() { return game::RemoteManager::Config(); }

    /// Makes a level count as unlocked, without the events and resets of unlocking it in play.
    static void MarkUnlocked(game::SceneType level) {
        game::SceneLoader::Instance()->levelUnlocker->unlockedLevels.push_back(level);
    }

    /// Reads remote parameters, given as one JSON object, over the configuration in force.
    static void SetRemote(std::string_view json) { engine::FromJsonInto(json, Remote(), engine::JsonForm::SnakeCase); }

    /// The names of the clips that have started since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(_heard, {}); }
    /// How often a haptic preset, such as "LightImpact", has played.
    static int Haptics(std::string_view preset) { return platform::LocalHaptics::Instance().calls.Count(preset); }

private:
    std::vector<std::string> _heard;
    engine::ListenerId _ears;
};

}  // namespace support
