/*
 * Finds a training's work group by its id and falls back to the default group, so the caller gets
 * a usable reference even for an unknown id; it points into this asset and is not a copy.
 */
#include "minigames/daily_training/daily_quest_references.h"

#include <string>

namespace game {

const QuestWorkGroup& DailyQuestReferences::GetQuestWorkGroup(std::string_view id) const {
    const QuestWorkGroup* group = workDictionary.Find(std::string(id));
    return group ? *group : defaultWork;
}

}  // namespace game
