#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "shop/rewards/reward_item_action.h"

namespace engine {
class FieldList;
}

namespace game {

/// How often one reward was shown and claimed on one day.
struct DailyRewardActionData {
    inline static engine::Event<const std::string&, const DailyRewardActionData&> OnDataUpdated;

    int claim = 0;
    int show = 0;

    /// Counts a show or a claim, and reports every accepted action. Throws std::out_of_range for an unknown one.
    void UpdateAction(const std::string& id, RewardItemAction action);
    /// A target of 0 or less sets no limit.
    bool CanClaimThisDay(int target) const { return target <= 0 || claim < target; }
    void Fields(engine::FieldList& f);
};

/// One reward's counts with the local day they belong to.
struct RewardSaveData {
    static constexpr char DateFormat[] = "yyyy-MM-dd";

    std::string date;
    DailyRewardActionData current;

    RewardSaveData() = default;
    /// Dated today.
    explicit RewardSaveData(const DailyRewardActionData& data);

    /// Today's local date in DateFormat.
    static std::string DateNow();
    /// Today's counts; those of another day, or of no day, give way to zeros dated today.
    DailyRewardActionData& GetDailyData();
    /// Dates the counts a day earlier. A date that does not read as one stays as it is.
    void DecreaseRewardDay();
    void Fields(engine::FieldList& f);
};

}  // namespace game
