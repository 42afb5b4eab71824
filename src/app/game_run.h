#pragma once

#include "app/options.h"
#include "content/game.h"
#include "engine/world/world.h"

namespace app {

/// One run of the game: its data folder and its world. Whoever makes it steps the world, or has a window do so.
class GameRun {
public:
    /// Throws when the data folder is in use or its settings do not parse.
    explicit GameRun(const Options& options);

    /// Installs the game's content and loads the first scene. Open the window first, as it may change the screen's
    /// size.
    void Start(std::string_view firstScene = content::kFirstScene);

    engine::World& GetWorld() { return _world; }

private:
    struct OpenDataFolder {
        explicit OpenDataFolder(const std::string& root);
        ~OpenDataFolder();
    };

    OpenDataFolder _dataFolder;  // Outlives the world, whose objects may save as they are destroyed.
    engine::World _world;
};

}  // namespace app
