#include "app/game_run.h"

#include "engine/core/screen.h"
#include "engine/storage/data_folder.h"
#include "platform/analytics/remote_values.h"

namespace app {

GameRun::OpenDataFolder::OpenDataFolder(const std::string& root) {
    engine::DataFolder::Open(root.empty() ? engine::DataFolder::DefaultRoot() : root);
}

GameRun::OpenDataFolder::~OpenDataFolder() { engine::DataFolder::Close(); }

GameRun::GameRun(const Options& options) : _dataFolder(options.dataDir) {
    engine::Screen::SetSize(options.width, options.height);
    if (!options.remoteConfig.empty()) platform::LocalRemoteValues::Instance().file = options.remoteConfig;
}

void GameRun::Start(std::string_view firstScene) {
    content::InstallGame();
    _world.Boot(firstScene);
}

}  // namespace app
