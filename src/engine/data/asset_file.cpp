#include "engine/data/asset_file.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/storage/files.h"

namespace engine {

std::string AssetPath(std::string_view name) {
    // The variable names another copy of the folder, to try out changed files on.
    const char* folder = std::getenv("TARNWICK_ASSETS");
    return fmt::format("{}/{}", folder ? folder : TARNWICK_ASSETS_DIR, name);
}

void ReadAssetFile(std::string_view name, JsonSlot value, JsonForm form) {
    try {
        value.Read(JsonReader::Parse(files::Read(AssetPath(name)), form));
    } catch (const std::runtime_error& error) {
        throw JsonError(fmt::format("assets/{}: {}", name, error.what()));
    }
}

}  // namespace engine
