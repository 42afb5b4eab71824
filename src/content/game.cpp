#include "content/game.h"

#include "engine/world/world.h"
#include "foundation/saving/save_file_handler.h"
#include "foundation/settings/game_settings.h"

namespace content {

void InstallGame() {
    game::GameSettings::Define();
    engine::World::Current().onBeforeFirstScene.Add(&game::SaveFileHandler::CheckMigration);
}

}  // namespace content
