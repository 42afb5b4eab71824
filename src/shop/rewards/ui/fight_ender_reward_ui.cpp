#include "shop/rewards/ui/fight_ender_reward_ui.h"

#include "minigames/fighter_collection/fight_collection_manager.h"

namespace game {

bool FightEnderRewardUI::IsInitializeFailed() const { return !FightCollectionManager::Data().Enabled(); }

engine::Routine FightEnderRewardUI::EarnRewardRoutine() {
    ExecuteClaimTasks();
    co_return;
}

}  // namespace game
