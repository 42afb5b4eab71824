/*
 * Sets up a run in two steps. The data folder opens while the constructor's members are built, so
 * it is ready when the body sets the log, the screen size and the remote values. Start then
 * installs the content and checks its files before the world boots the first scene.
 */
#include "app/game_run.h"

#include "content/asset_files.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings_file.h"
#include "platform/analytics/remote_values.h"
#include "presentation/panels/log_console.h"

namespace app {
namespace {

/// Lines below this level are left out of the log.
const engine::Setting<engine::LogLevel> kLogLevel("log_level", engine::LogLevel::Warning);

}  // namespace

GameRun::OpenDataFolder::OpenDataFolder(const std::string& root) {
    engine::DataFolder::Open(root.empty() ? engine::DataFolder::DefaultRoot() : root);
}

GameRun::OpenDataFolder::~OpenDataFolder() { engine::DataFolder::Close(); }

GameRun::GameRun(const Options& options) : _dataFolder(options.dataDir) {
    // The level is read once, as the sink is made. It limits only standard error: the console
    // records every line that reaches the sink.
    engine::Log::SetSink(
        [least = kLogLevel.Get()](engine::LogLevel level, std::string_view text, engine::LogOutput output) {
            if (output == engine::LogOutput::Printed && level >= least) engine::Log::WriteToStandardError(level, text);
            game::LogConsole::Record(level, text);
        });
    engine::Screen::SetSize(options.width, options.height);
    if (!options.remoteConfig.empty()) platform::LocalRemoteValues::Instance().file = options.remoteConfig;
}

void GameRun::Start(std::string_view firstScene) {
    content::InstallGame();
    content::CheckAssetFiles();
    _world.Boot(firstScene);
}

}  // namespace app
