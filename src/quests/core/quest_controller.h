#pragma once

#include <optional>
#include <string>

#include "foundation/core/singleton.h"
#include "quests/core/quest_data.h"

namespace game {

/// Hands out the day's quests, one after another.
class QuestController : public KelvoStudio::Singleton<QuestController> {
public:
    inline static engine::Event<QuestData> onQuestSelected;
    /// With the id of the currency that paid for the skip.
    inline static engine::Event<QuestData, const std::string&> onQuestSkipped;
    inline static engine::Event<> OnDailyQuestsAlreadyCompleted;

    /// A quest is being shown, so the mine is shut.
    bool questShowing = false;

    /// The first saved quest that is not complete.
    static std::optional<QuestData> GetAvailableQuest();
};

}  // namespace game
