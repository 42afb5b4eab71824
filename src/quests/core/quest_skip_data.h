#pragma once

#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The ways to pay for skipping a quest.
struct QuestDayCollection {
    bool rewarded = false;
    std::vector<CurrencyPair> costs;

    bool Enabled() const;
    void Fields(engine::FieldList& f);
};

struct QuestSkipData : BaseRemoteItem {
    /// By the first day on which each applies.
    engine::OrderedMap<int, QuestDayCollection> collections;
    RemoteStateData activityData;

    /// The latest enabled offer that applies on this day, or null.
    const QuestDayCollection* GetCollection(int dayCount) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
