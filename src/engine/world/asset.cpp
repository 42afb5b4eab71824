#include "engine/world/asset.h"

#include "engine/world/world.h"

namespace engine {

void Assets::Adopt(std::string name, Asset* asset) {
    asset->_name = name;
    World::Get<Assets>()._assets[std::move(name)].emplace_back(asset);
}

const Assets::List& Assets::Named(std::string_view name) {
    static const List kNone;
    const auto& assets = World::Get<Assets>()._assets;
    const auto found = assets.find(name);
    return found == assets.end() ? kNone : found->second;
}

}  // namespace engine
