#pragma once

#include <vector>

#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The money that the daily bank pays: a list for the first days, then a number of days that grow by a factor.
struct DailyRewardData : BaseRemoteItem {
    /// Each day is a card in the panel, so the listed days and the further ones are each held to a year; a section
    /// with more is refused.
    static constexpr int MaxDays = 365;

    int nextRewardHours = 0;
    std::vector<int> rewards;
    int incrementalRewardCount = 0;
    float multiplier = 0;
    RemoteStateData activityData;

    bool Enabled() const override { return enabled && !rewards.empty(); }
    void Fields(engine::FieldList& f);
};

}  // namespace game
