/*
 * Binds the remote reward settings to their field names and puts bounds on the numbers that need
 * them. Structs built on the base item bind its fields first and their own after. A check returns
 * the text of a problem, or an empty string when the value will do. GetValue is the lookup that
 * also respects the enabled flags.
 */
#include "shop/rewards/rewarded_data.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

const RemoteRewardData* RewardedData::GetValue(std::string_view id) const {
    // Null stands alike for a disabled section, an unknown id and a disabled reward.
    const RemoteRewardData* reward = Enabled() ? data.Find(id) : nullptr;
    return reward && reward->Enabled() ? reward : nullptr;
}

void RewardDuration::Fields(engine::FieldList& f) {
    f("showDuration", showDuration);
    f("hideDuration", hideDuration);
    f("hideInterval", hideInterval);
}

namespace {

/// A show or a stay of no time would show and hide the item every other frame; a missing one counts as 0.
std::string DurationProblem(const std::vector<RewardDuration>& durations) {
    for (size_t i = 0; i < durations.size(); ++i) {
        const RewardDuration& each = durations[i];
        // The first problem of an entry ends its checks, and the first bad entry ends the loop. If
        // the second entry has show 30, hide 0 and interval 5, the text begins "entry 1 (show 30
        // s, hide 0 s, interval 5 s)", as entries count from 0. An empty list passes.
        std::string problem = OutOfRange(each.showDuration, 1, kNoLimit);
        if (problem.empty()) problem = OutOfRange(each.hideDuration, 1, kNoLimit);
        if (problem.empty()) problem = OutOfRange(each.hideInterval, 0, kNoLimit);
        if (!problem.empty()) {
            return fmt::format("entry {} (show {} s, hide {} s, interval {} s): {}", i, each.showDuration,
                               each.hideDuration, each.hideInterval, problem);
        }
    }
    return {};
}

}  // namespace

void RemoteRewardData::Fields(engine::FieldList& f) {
    // Static, because the field options below take the addresses of these checks, which must not
    // end with the call.
    static const RemoteCheck<std::vector<RewardDuration>> kDurations(DurationProblem);
    static const RemoteCheck<float> kValue([](const float& value) { return OutOfRange(value, -MaxValue, MaxValue); });
    BaseRemoteItem::Fields(f);
    f("popupTitle", popupTitle);
    f("popupDescription", popupDescription);
    f("outsideTitle", outsideTitle);
    f("value", value, {.converter = &kValue});
    f("maxClaimPerIrlDay", maxClaimPerIrlDay);
    f("minimumWorkDuration", minimumWorkDuration);
    f("currencyCost", currencyCost);
    // The key in the data is "durations", not the member's name.
    f("rewardDurations", rewardDurations, {.key = "durations", .converter = &kDurations});
}

void RewardedData::Fields(engine::FieldList& f) {
    // Only long delays are bounded: 12 seconds is over the limit of 10, while a negative delay is
    // let through.
    static const RemoteCheck<float> kDelay(
        [](const float& seconds) { return OutOfRange(seconds, -kNoLimit, MaxEarnDelay); });
    BaseRemoteItem::Fields(f);
    f("adWatchEarnRewardDelay", adWatchEarnRewardDelay, {.converter = &kDelay});
    f("data", data);
}

void MoneyBagData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("defaultValue", defaultValue);
    f("defaultAsset", defaultAsset);
    f("valueAssetPair", valueAssetPair);
}

void DysonData::Fields(engine::FieldList& f) {
    // There is no base item here, so no enabled flag is read for these settings.
    f("cleanRadius", cleanRadius);
    f("speed", speed);
    f("angularSpeed", angularSpeed);
    f("acceleration", acceleration);
}

void GoldLaundryMachineData::Fields(engine::FieldList& f) { f("convertDuration", convertDuration); }

}  // namespace game
