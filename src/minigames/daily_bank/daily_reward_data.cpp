#include "minigames/daily_bank/daily_reward_data.h"

#include "engine/data/json.h"

namespace game {

void DailyRewardData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("nextRewardHours", nextRewardHours);
    f("rewards", rewards);
    f("incrementalRewardCount", incrementalRewardCount);
    f("multiplier", multiplier);
    f("activityData", activityData);
}

}  // namespace game
