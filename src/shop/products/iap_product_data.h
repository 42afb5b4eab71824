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

    /// What of its gain the product cannot deliver, or nothing: an amount that is not above 0, or a currency that the
    /// game does not know (judged once the inventory is there).
    std::string UndeliverableGain() const;
    void Fields(engine::FieldList& f);
};

struct IAPProductData {
    engine::OrderedMap<std::string, RemoteProductData> products;

    /// By short product id; null unless the product is listed, enabled and can deliver all its gain. A product that
    /// cannot is not offered, and the first refusal of each is logged.
    const RemoteProductData* GetProduct(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
