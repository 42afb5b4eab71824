#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/asset.h"
#include "quests/core/daily_quests_data.h"
#include "quests/core/quest_type.h"

namespace engine {
struct Sprite;
}

namespace game {

class StealQuestData;

/// How one kind of quest is named and shown.
class QuestTypeDataAsset : public engine::Asset {
public:
    QuestType questType = QuestType::None;
    std::string description;
    /// What follows a count of one, where it differs from `description`.
    std::string descriptionForOne;
    /// What day lists call it.
    std::string remoteId;
    /// What camera shows and tutorials call it.
    std::string id;
    std::shared_ptr<engine::Sprite> icon;
    /// The card shows a percentage instead of done/total.
    bool usePercentage = false;
    bool useMagnifier = true;
    /// Which of the card's text slots it takes.
    int textIndex = 0;
};

/// The quests of one dig level: its kinds, and which of them make up each day.
class QuestDataAsset : public engine::Asset {
public:
    /// The last of several is never chosen.
    std::vector<DailyQuests> dailyQuestsList;
    std::vector<engine::Ref<QuestTypeDataAsset>> questTypes;
    /// Stands in for a kind that is not listed.
    engine::Ref<QuestTypeDataAsset> defaultQuest;
    engine::Ref<StealQuestData> stealQuestData;
    /// Stands in for an empty day.
    DailyQuests defaultDailyQuests;
    /// Keeps the first day's list out of use.
    bool clamp = false;
    bool useRemote = false;
    /// What the card shows when the day's work is done.
    QuestReferences backToMineQuest;

    /// Today's.
    DailyQuests GetDailyQuests() const;
    /// The remote lists if they are wanted and valid, else the asset's own.
    const std::vector<DailyQuests>& GetDailyQuestList() const;
    static int LevelDayCount();

    bool IsQuestDataValid(const std::vector<DailyQuests>& list) const;
    bool IsQuestIdValid(std::string_view id) const { return FindKind(id) != nullptr; }

    engine::Ref<QuestTypeDataAsset> GetQuestData(std::string_view id) const;
    engine::Ref<QuestTypeDataAsset> GetQuestData(QuestType type) const;
    std::optional<std::string> GetQuestId(QuestType type) const;
    /// Looks in the list with today's number, or in the last one; the lists do not repeat here.
    std::optional<QuestReferences> GetQuestReference(QuestType type) const;

    /// Replaces the day lists with ones in the remote format.
    void LoadJson(std::string_view text);

private:
    engine::Ref<QuestTypeDataAsset> FindKind(std::string_view remoteId) const;
    engine::Ref<QuestTypeDataAsset> FindKind(QuestType type) const;
};

}  // namespace game
