/*
 * Picks the quests of the current day from a set of day lists and looks up how a kind of quest is
 * described. GetDailyQuests and GetQuestReference both read the lists through GetDailyQuestList,
 * which prefers the remote ones when useRemote is set and IsQuestDataValid accepts them. The
 * lookups by id or type share FindKind but differ on a miss: GetQuestData falls back to
 * defaultQuest, GetQuestId gives nothing.
 */
#include "quests/core/quest_data_asset.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/engine.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"

namespace game {

DailyQuests QuestDataAsset::GetDailyQuests() const {
    const std::vector<DailyQuests>& lists = GetDailyQuestList();
    const int count = static_cast<int>(lists.size());
    int day = LevelDayCount();
    // With 5 lists, days 1 to 4 are used as they are, then day 5 gives 5 % 4 + 1 = 2 and day 8
    // gives 1. The test for a single list avoids a modulo by zero.
    if (day > count - 1) day = count > 1 ? day % (count - 1) + 1 : 1;
    // The upper bound is applied last, so that raising day 1 to 2 cannot pass the end when there
    // is just one list.
    if (clamp) day = std::min(std::max(day, 2), count);

    if (count > 0) {
        const DailyQuests& today = lists[engine::Clamp(day - 1, 0, count - 1)];
        if (!today.quests.empty()) return today;
    }
    engine::Log::Warning("Default quest used at day: {} use remote: {}", day, useRemote);
    return defaultDailyQuests;
}

const std::vector<DailyQuests>& QuestDataAsset::GetDailyQuestList() const {
    if (!useRemote) return dailyQuestsList;
    const std::vector<DailyQuests>& remote = RemoteManager::Config().dailyQuestList2;
    return IsQuestDataValid(remote) ? remote : dailyQuestsList;
}

int QuestDataAsset::LevelDayCount() { return PersistManager::Instance()->DayCount(); }

bool QuestDataAsset::IsQuestDataValid(const std::vector<DailyQuests>& list) const {
    for (const DailyQuests& day : list) {
        for (const QuestReferences& quest : day.quests) {
            // One unknown id rejects the whole set, so remote and own lists are not mixed. A day
            // without quests passes, and GetDailyQuests replaces it with the default.
            if (!IsQuestIdValid(quest.id)) return false;
        }
    }
    return !list.empty();
}

// Matches the id against remoteId, not against the id that GetQuestId returns.
engine::Ref<QuestTypeDataAsset> QuestDataAsset::GetQuestData(std::string_view id) const {
    const auto kind = FindKind(id);
    return kind ? kind : defaultQuest;
}

engine::Ref<QuestTypeDataAsset> QuestDataAsset::GetQuestData(QuestType type) const {
    const auto kind = FindKind(type);
    return kind ? kind : defaultQuest;
}

std::optional<std::string> QuestDataAsset::GetQuestId(QuestType type) const {
    const auto kind = FindKind(type);
    return kind ? std::optional(kind->id) : std::nullopt;
}

std::optional<QuestReferences> QuestDataAsset::GetQuestReference(QuestType type) const {
    const std::vector<DailyQuests>& lists = GetDailyQuestList();
    // Without any list, day - 1 would have nothing to index.
    if (lists.empty()) return {};
    const int day = engine::Clamp(LevelDayCount(), 1, static_cast<int>(lists.size()));
    for (const QuestReferences& quest : lists[day - 1].quests) {
        if (quest.QuestData()->questType == type) return quest;
    }
    return {};
}

void QuestDataAsset::LoadJson(std::string_view text) {
    // GetDailyQuests does not show the change while a valid remote set is in use.
    dailyQuestsList = engine::FromJson<std::vector<DailyQuests>>(text, engine::JsonForm::SnakeCase);
}

// The first match wins if two kinds share a remoteId. Null means that none has it, which is what
// IsQuestIdValid tests.
engine::Ref<QuestTypeDataAsset> QuestDataAsset::FindKind(std::string_view remoteId) const {
    const auto found = std::ranges::find_if(questTypes, [&](const auto& kind) { return kind->remoteId == remoteId; });
    return found != questTypes.end() ? *found : nullptr;
}

engine::Ref<QuestTypeDataAsset> QuestDataAsset::FindKind(QuestType type) const {
    const auto found = std::ranges::find_if(questTypes, [&](const auto& kind) { return kind->questType == type; });
    return found != questTypes.end() ? *found : nullptr;
}

}  // namespace game
