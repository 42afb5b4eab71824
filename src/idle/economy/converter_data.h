#pragma once

#include <vector>

#include "engine/world/asset.h"

namespace engine {
class Template;
}

namespace game {

/// Two templates of carried items: see ResourceItem::Of.
struct ConvertPair {
    engine::Ref<engine::Template> baseItem;
    engine::Ref<engine::Template> convertedItem;
};

/// Which carried item a converter turns into which.
class ConverterData : public engine::Asset {
public:
    std::vector<ConvertPair> convertPairs;
};

}  // namespace game
