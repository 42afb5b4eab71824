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

struct CurrencyCost;

struct BlockRemoteData {
    std::optional<CurrencyPair> cost;

    void Fields(engine::FieldList& f);
};

/// Remote prices and health of block kinds, by their remote id.
class BlockRemoteDataCollection {
public:
    std::optional<int> GetMaxHealth(std::string_view id) const;
    /// 100 money when the kind has no remote price.
    CurrencyCost GetBlockCost(std::string_view id) const;
    /// Null when the kind has no remote price.
    const CurrencyPair* FindCost(std::string_view id) const;
    void Fields(engine::FieldList& f);

private:
    engine::OrderedMap<std::string, BlockRemoteData> _blocks;
    engine::OrderedMap<std::string, int> _maxHealths;
};

/// What cage blocks pay. Each pair's `currency` is a block kind's remote id.
class CurrencyBlockData : public BaseRemoteItem {
public:
    /// 1 for a kind that is not listed.
    int GetCurrencyAmount(std::string_view id) const;
    void Fields(engine::FieldList& f);

private:
    std::vector<CurrencyPair> _currencies;
};

}  // namespace game
