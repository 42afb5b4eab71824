#include "platform/remote/remote_source.h"

#include "engine/data/asset_file.h"

namespace platform {
namespace {

std::string chosenFile;
std::map<std::string, std::string> activeValues;

}  // namespace

std::string RemoteSource::File() { return chosenFile.empty() ? engine::AssetPath("remote_config.json") : chosenFile; }
void RemoteSource::SetFile(std::string path) { chosenFile = std::move(path); }

void RemoteSource::SetActiveValues(std::map<std::string, std::string> values) { activeValues = std::move(values); }

std::optional<std::string> RemoteSource::ActiveValue(const std::string& key) {
    const auto value = activeValues.find(key);
    return value != activeValues.end() ? std::optional(value->second) : std::nullopt;
}

}  // namespace platform
