#include "engine/data/asset_file.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"

namespace engine {

namespace {

/// The assets where they lie from the running program as they did in its build, or else where the build had them.
const std::string& BuildAssets() {
    static const std::string folder = [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) {
            const std::filesystem::path beside = program.parent_path() / TARNWICK_ASSETS_FROM_PROGRAMS;
            if (std::filesystem::is_directory(beside, error)) return beside.lexically_normal().string();
        }
        return std::string(TARNWICK_ASSETS_DIR);
    }();
    return folder;
}

}  // namespace

std::string AssetPath(std::string_view name) {
    // The variable names another copy of the folder, to try out changed files on.
    const char* folder = std::getenv("TARNWICK_ASSETS");
    return fmt::format("{}/{}", folder ? std::string(folder) : BuildAssets(), name);
}

void ReadAssetFile(std::string_view name, JsonSlot value, JsonForm form) {
    try {
        value.Read(JsonReader::Parse(files::Read(AssetPath(name)), form));
    } catch (const std::runtime_error& error) {
        throw JsonError(fmt::format("assets/{}: {}", name, error.what()));
    }
}

}  // namespace engine
