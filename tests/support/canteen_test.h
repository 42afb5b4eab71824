#pragma once

#include <string>

#include "engine/engine.h"
#include "foundation/pooling/pool_object.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"

namespace support {

/// Something of the canteen's own (a food, the plate, the trash), as a currency with a pooled item. The worth is the
/// item's value, and only the first definition sets it.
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
inline game::Currency& CanteenCurrency(const std::string& id) { return FoodOf(FoodTemplate(id)); }

}  // namespace support
