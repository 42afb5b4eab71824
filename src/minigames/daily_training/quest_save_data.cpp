/*
 * Stores the training record through PersistManager and reads the wait between trainings from the
 * remote config, as at least one hour.
 */
#include "minigames/daily_training/quest_save_data.h"

#include <algorithm>

#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"

namespace game {

void QuestSaveData::Save() { PersistManager::Instance()->SetQuestSaveData(*this); }

int QuestSaveData::NextHours() const {
    return std::max(RemoteManager::Config().dailyQuestCollection.nextQuestHours, 1);
}

}  // namespace game
