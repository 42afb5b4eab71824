#include "minigames/daily_training/daily_quest_data.h"

#include <algorithm>

#include "engine/data/json.h"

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
    f("targetCount", targetCount);
    f("staminaSpendAmount", staminaSpendAmount);
    f("animationSpeed", animationSpeed);
    f("capsuleRewardAmount", capsuleRewardAmount);
}

void DailyQuestEconomyData::Fields(engine::FieldList& f) {
    f("maxStamina", maxStamina);
    f("staminaRecoverSpeed", staminaRecoverSpeed);
    f("defaultData", defaultData, {.key = "default_work"});
    f("works", works);
}

}  // namespace game
