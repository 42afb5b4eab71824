/*
 * Resolves a quest entry to its kind through the QuestController instance, and maps the entry's
 * fields to the keys they have in the data.
 */
#include "quests/core/daily_quests_data.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"
#include "quests/core/quest_controller.h"

namespace game {

engine::Ref<QuestTypeDataAsset> QuestReferences::QuestData() const {
    return QuestController::Instance()->GetQuestData(id);
}

std::string QuestReferences::Log() const {
    return fmt::format("Quest type: {}\nMoney Reward: {}\nCount: {}\nExperience: {}", id, moneyReward, count,
                       expReward);
}

void QuestReferences::Fields(engine::FieldList& f) {
    // Static, so that the address given to the field list outlives this call. The check bounds the
    // count from above, by MaxCount.
    static const RemoteCheck<int> kCount([](const int& count) { return OutOfRange(count, -kNoLimit, MaxCount); });
    f("id", id);
    f("moneyReward", moneyReward, {.key = "money"});
    f("expReward", expReward, {.key = "exp"});
    f("count", count, {.converter = &kCount});
}

void DailyQuests::Fields(engine::FieldList& f) { f("quests", quests); }

}  // namespace game
