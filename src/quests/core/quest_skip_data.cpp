/*
 * Picks the skip offer for a day from remotely configured collections and lists the fields that
 * carry them.
 */
#include "quests/core/quest_skip_data.h"

#include <algorithm>

#include "engine/data/json.h"

namespace game {

bool QuestDayCollection::Enabled() const { return rewarded || std::ranges::any_of(costs, &CurrencyPair::IsValid); }

const QuestDayCollection* QuestSkipData::GetCollection(int dayCount) const {
    std::optional<int> latestDay;
    for (const auto& [firstDay, collection] : collections) {
        // An empty optional compares less than any day, so the first match is always taken. With
        // entries for days 1, 5 and 9, day 7 gives 5, or 1 if 5 is not enabled.
        if (firstDay <= dayCount && collection.Enabled() && firstDay > latestDay) latestDay = firstDay;
    }
    return latestDay ? collections.Find(*latestDay) : nullptr;
}

void QuestDayCollection::Fields(engine::FieldList& f) {
    f("rewarded", rewarded);
    f("costs", costs);
}

void QuestSkipData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("collections", collections);
    f("activityData", activityData);
}

}  // namespace game
