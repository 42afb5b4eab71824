/*
 * Binds the remote training data to its fields and answers questions about it: whether the chain
 * can be offered, what work a station asks for and what a group of stations pays. Each Fields
 * method pairs keys with members, and three numbers also carry a range check. Lookups by station
 * id fall back to the default work.
 */
#include "minigames/daily_training/daily_quest_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {

bool DailyQuestCollection::Enabled() const {
    return enabled && std::ssize(collection) >= QuestCount && std::ssize(defaultRewards) >= OfferCount &&
           activityData.IsValid();
}

const QuestWorkData& DailyQuestEconomyData::GetData(std::string_view id) const {
    const QuestWorkData* work = works.Find(id);
    return work ? *work : defaultData;
}

int DailyQuestEconomyData::GetTotalCapsuleAmount(const std::vector<std::string>& ids) const {
    int total = 0;
    // Stations that pay 2 and 3 give 5, and an empty list gives 1. An unknown id adds the default
    // work's amount, and a repeated id counts each time.
    for (const std::string& id : ids) total += GetData(id).capsuleRewardAmount;
    return std::max(total, 1);
}

void DailyQuestData::Fields(engine::FieldList& f) {
    f("title", title);
    f("quests", quests);
    f("capsuleCost", capsuleCost);
    f("rewards", rewards);
}

void DailyQuestCollection::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("nextQuestHours", nextQuestHours);
    f("collection", collection);
    f("defaultRewards", defaultRewards);
    f("activityData", activityData);
}

void QuestWorkData::Fields(engine::FieldList& f) {
    // The field options hold only the address of a check, so the checks are static to outlive this
    // call. Both are one-sided: the count has only a ceiling, the pace only a floor.
    static const RemoteCheck<int> kTarget(
        [](const int& count) { return OutOfRange(count, -kNoLimit, MaxTargetCount); });
    static const RemoteCheck<float> kPace(
        [](const float& speed) { return OutOfRange(speed, MinAnimationSpeed, kNoLimit); });
    f("targetCount", targetCount, {.converter = &kTarget});
    f("staminaSpendAmount", staminaSpendAmount);
    f("animationSpeed", animationSpeed, {.converter = &kPace});
    f("capsuleRewardAmount", capsuleRewardAmount);
}

void DailyQuestEconomyData::Fields(engine::FieldList& f) {
    static const RemoteCheck<float> kBar([](const float& stamina) { return OutOfRange(stamina, 1, kNoLimit); });
    f("maxStamina", maxStamina, {.converter = &kBar});
    f("staminaRecoverSpeed", staminaRecoverSpeed);
    // `key` names this field `default_work`, so unlike its neighbours it does not go by its
    // member's name.
    f("defaultData", defaultData, {.key = "default_work"});
    f("works", works);
}

}  // namespace game
