#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/settings/base_settings.h"

namespace game {

enum class GameType { Idle, Runner, Others };

struct LevelOrders {
    std::vector<std::string> defaults;
    std::vector<std::string> randoms;

    std::string ToString() const;
};

/// The studio's ordering of levels by folder. This game's levels are fixed, so it does not consult one.
class LevelSettings : public BaseSettings<LevelSettings> {
public:
    int totalLevelCount = 0;
    GameType gameType = GameType::Runner;
    std::string idleFolder = "Assets/_Game/Scenes/Idle";
    std::string runnerFolder = "Assets/_Game/Scenes/Runner";
    std::string othersFolder = "Assets/_Game/Scenes/Others";
    std::vector<std::string> sortedLevels;
    std::vector<std::string> randomLevels;
    std::vector<std::string> allLevelSceneNames;

    const std::string& LevelScenesFolder() const { return _levelScenesFolder; }
    /// No remote order is ever applied.
    void SortLevelsIfRemoteConfigExist() {}

private:
    std::string _levelScenesFolder = (std::filesystem::path("Assets") / "_Game" / "Scenes" / "Runner").string();
    /// Stays empty, for the same reason.
    LevelOrders _remoteLevelOrders;
};

}  // namespace game
