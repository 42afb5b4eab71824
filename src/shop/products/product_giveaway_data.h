#pragma once

#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The gifts for one player.
struct GiveawayCollection {
    std::vector<std::string> productIds;
    std::vector<CurrencyPair> currencyPairs;

    void Fields(engine::FieldList& f);
};

/// Products and currencies that the studio gives to chosen players, by their user id.
struct ProductGiveawayData : BaseRemoteItem {
    bool saveEnabled = false;
    engine::OrderedMap<std::string, GiveawayCollection> orbiskIdProductPairs;

    /// Once it has found no gifts for this player, it stays off.
    bool Enabled() const override;
    bool HasGiveawayCollection() const;
    /// Only while Enabled.
    const GiveawayCollection& GetGiveawayCollection() const { return orbiskIdProductPairs.at(GetUserId()); }
    static std::string GetUserId();
    void Fields(engine::FieldList& f);

private:
    mutable bool _foundNoCollection = false;
};

}  // namespace game
