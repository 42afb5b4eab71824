/*
 * Maps the bank's remote section to its fields, with limits on the number of listed and further
 * days.
 */
#include "minigames/daily_bank/daily_reward_data.h"

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

void DailyRewardData::Fields(engine::FieldList& f) {
    // Both checks are static because the fields below are given pointers to them, and they hold no
    // state of a single section.
    static const RemoteCheck<std::vector<int>> kListedDays(
        [](const std::vector<int>& days) { return TooMany(days.size(), MaxDays); });
    // A count below none adds none, so only the top is held.
    static const RemoteCheck<int> kFurtherDays([](const int& days) { return OutOfRange(days, -kNoLimit, MaxDays); });

    BaseRemoteItem::Fields(f);
    f("nextRewardHours", nextRewardHours);
    f("rewards", rewards, {.converter = &kListedDays});
    f("incrementalRewardCount", incrementalRewardCount, {.converter = &kFurtherDays});
    f("multiplier", multiplier);
    f("activityData", activityData);
}

}  // namespace game
