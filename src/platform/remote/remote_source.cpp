#include "platform/remote/remote_source.h"

#include "engine/data/asset_file.h"

namespace platform {
namespace {

std::string chosenFile;

}  // namespace

std::string RemoteSource::File() { return chosenFile.empty() ? engine::AssetPath("remote_config.json") : chosenFile; }
void RemoteSource::SetFile(std::string path) { chosenFile = std::move(path); }

}  // namespace platform
