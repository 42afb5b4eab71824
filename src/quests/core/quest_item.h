#pragma once

#include "engine/world/component.h"
#include "quests/core/quest_data.h"

namespace game {

/// Reports the progress of one kind of quest in its room.
class QuestItem : public engine::Component {
public:
    inline static engine::Event<QuestData> onQuestCompleted;
    /// With the share of the quest that is done.
    inline static engine::Event<float, QuestData> OnProgressUpdate;
};

}  // namespace game
