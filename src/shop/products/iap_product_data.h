#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// What one product gives, and what it costs when it is bought with game currency.
struct RemoteProductData : BaseRemoteItem {
    std::string title;
    std::vector<CurrencyPair> gain;
    /// Absent differs from an empty pair: see ExchangeCurrencyHandler.
    std::optional<CurrencyPair> pay;

    void Fields(engine::FieldList& f);
};

struct IAPProductData {
    engine::OrderedMap<std::string, RemoteProductData> products;

    /// By short product id; null unless the product is listed and enabled.
    const RemoteProductData* GetProduct(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
