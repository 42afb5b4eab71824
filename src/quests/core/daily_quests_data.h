#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class FieldList;
}

namespace game {

class QuestTypeDataAsset;

/// One quest of a day's list. Its id is the remote id of a quest kind.
struct QuestReferences {
    /// The most that one quest asks for: past it the day's work could never be done.
    static constexpr int MaxCount = 1000;

    std::string id;
    int moneyReward = 0;
    int expReward = 0;
    int count = 0;

    /// Its kind in the dig level that the player has reached.
    engine::Ref<QuestTypeDataAsset> QuestData() const;
    std::string Log() const;
    void Fields(engine::FieldList& f);
};

/// One day's quests, in the order they are given.
struct DailyQuests {
    std::vector<QuestReferences> quests;

    void Fields(engine::FieldList& f);
};

}  // namespace game
