#pragma once

#include <memory>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "engine/world/asset.h"

namespace engine {
class Template;
struct Sprite;
}  // namespace engine

namespace game {

class Currency;

struct CurrencyIconData {
    std::shared_ptr<engine::Sprite> sprite;
    float iconScaleAdd = 0;
};

/// The look and measures of a row of costs.
class CurrencyLayoutData : public engine::Asset {
public:
    /// With a CurrencyUIContainer on its root.
    engine::Ref<engine::Template> containerTemplate;
    engine::OrderedMap<engine::Ref<Currency>, CurrencyIconData> pairs;
    float baseWidth = 0.2f;
    float offset = 0.3f;  ///< Added for each container.

    /// The currency must be listed.
    const CurrencyIconData& GetData(engine::Ref<Currency> currency) const;
    /// The first entry stands in for an id that is not listed.
    const CurrencyIconData& GetData(std::string_view currency) const;
    float GetTotalOffset(int itemCount) const { return baseWidth + offset * itemCount; }
};

}  // namespace game
