/*
 * Counts how often a reward is shown and claimed on a local day, and lists the fields to save. No
 * timer watches for midnight: GetDailyData compares the stored date text with today's and starts
 * again from zeros when they differ. Reach the counts through it, as `current` alone may belong to
 * an earlier day.
 */
#include "shop/rewards/daily_reward_action_data.h"

#include <stdexcept>

#include "engine/data/date_time.h"
#include "engine/data/json.h"

namespace game {

void DailyRewardActionData::UpdateAction(const std::string& id, RewardItemAction action) {
    switch (action) {
        case RewardItemAction::Show: ++show; break;
        case RewardItemAction::Claimed: ++claim; break;
        // Accepted without counting, yet still reported below; an unknown action throws before the
        // event.
        case RewardItemAction::Hide:
        case RewardItemAction::ClaimPreStart:
        case RewardItemAction::ClaimStart: break;
        default: throw std::out_of_range("action");
    }
    OnDataUpdated.Raise(id, *this);
}

void DailyRewardActionData::Fields(engine::FieldList& f) {
    f("claim", claim);
    f("show", show);
}

RewardSaveData::RewardSaveData(const DailyRewardActionData& data) : date(DateNow()), current(data) {}

std::string RewardSaveData::DateNow() { return engine::DateTime::Now().Format(DateFormat); }

DailyRewardActionData& RewardSaveData::GetDailyData() {
    const std::string today = DateNow();
    if (date.empty() || date != today) {
        date = today;
        current = {};
    }
    return current;
}

void RewardSaveData::DecreaseRewardDay() {
    // The counts stay as they are; for a record dated today, the next GetDailyData sees another
    // date and clears them.
    if (const auto parsed = engine::DateTime::Parse(date, DateFormat)) date = parsed->AddDays(-1).Format(DateFormat);
}

void RewardSaveData::Fields(engine::FieldList& f) {
    f("date", date);
    f("current", current);
}

}  // namespace game
