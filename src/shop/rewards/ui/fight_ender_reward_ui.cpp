#include "shop/rewards/ui/fight_ender_reward_ui.h"

#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_manager.h"

namespace game {

bool FightEnderRewardUI::IsInitializeFailed() const { return !FightCollectionManager::Data().Enabled(); }

// An ad can end after the fighters have gone. The claim would then win nothing and still use up the offer of the day,
// so it is not made: the offer goes back to waiting, uncounted.
engine::Routine FightEnderRewardUI::EarnRewardRoutine() {
    if (FightCollectionHandler::IsReady) {
        ExecuteClaimTasks();
    } else {
        SetShowState(false, true);
        SetShowTimer(true);
    }
    co_return;
}

}  // namespace game
