#include "shop/rewards/rewarded_data.h"

#include "engine/data/json.h"

namespace game {

const RemoteRewardData* RewardedData::GetValue(std::string_view id) const {
    const RemoteRewardData* reward = Enabled() ? data.Find(id) : nullptr;
    return reward && reward->Enabled() ? reward : nullptr;
}

void RewardDuration::Fields(engine::FieldList& f) {
    f("showDuration", showDuration);
    f("hideDuration", hideDuration);
    f("hideInterval", hideInterval);
}

void RemoteRewardData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("popupTitle", popupTitle);
    f("popupDescription", popupDescription);
    f("outsideTitle", outsideTitle);
    f("value", value);
    f("maxClaimPerIrlDay", maxClaimPerIrlDay);
    f("minimumWorkDuration", minimumWorkDuration);
    f("currencyCost", currencyCost);
    f("rewardDurations", rewardDurations, {.key = "durations"});
}

void RewardedData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("adWatchEarnRewardDelay", adWatchEarnRewardDelay);
    f("data", data);
}

void MoneyBagData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("defaultValue", defaultValue);
    f("defaultAsset", defaultAsset);
    f("valueAssetPair", valueAssetPair);
}

void DysonData::Fields(engine::FieldList& f) {
    f("cleanRadius", cleanRadius);
    f("speed", speed);
    f("angularSpeed", angularSpeed);
    f("acceleration", acceleration);
}

void GoldLaundryMachineData::Fields(engine::FieldList& f) { f("convertDuration", convertDuration); }

}  // namespace game
