#include "quests/core/quest_controller.h"

#include "foundation/saving/persist_manager.h"

namespace game {

std::optional<QuestData> QuestController::GetAvailableQuest() {
    for (const auto& [key, quest] : PersistManager::Instance()->Questdata()) {
        if (!quest.isComplete) return quest;
    }
    return {};
}

}  // namespace game
