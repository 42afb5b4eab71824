/*
 * Builds a save file's path from the save folder, a version and the name of its type.
 */
#include "foundation/saving/idle_files.h"

#include <fmt/format.h>

#include "engine/data/enum_names.h"
#include "foundation/saving/save_file_handler.h"

namespace game::IdleFiles {

std::string GetFilePathBy(Type type, int version) {
    return fmt::format("{}/V{}_{}", SaveFileHandler::GameSaveFolder, version, engine::EnumName(type));
}

}  // namespace game::IdleFiles
