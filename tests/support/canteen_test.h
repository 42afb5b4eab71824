#pragma once

#include <string>

#include "engine/engine.h"
#include "foundation/pooling/pool_object.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"

namespace support {

/// A food of the canteen, as a currency with a pooled item of its own. The worth is the item's value.
inline engine::Template& FoodTemplate(const std::string& id, int worth = 1) {
    game::Currency& currency =
        engine::Assets::Define<game::Currency>("food_" + id, [&](game::Currency& made) { made.id = "food_" + id; });
    engine::Template& item = engine::Template::Define("Food_" + id, [&currency, worth](engine::SceneObject& root) {
        root.AddComponent<game::PoolObject>();
        auto& food = root.AddComponent<game::ResourceItem>();
        food.currency = currency;
        food.value = worth;
        food.useCustomItemSize = true;
        food.itemSize = {0.3f, 0.1f, 0.3f};
    });
    currency.objectTemplate = item;
    return item;
}

inline game::Currency& FoodOf(engine::Template& item) { return *game::ResourceItem::Of(item).currency; }

}  // namespace support
