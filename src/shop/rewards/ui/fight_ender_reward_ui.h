#pragma once

#include "shop/rewards/ui/reward_item_ui.h"

namespace game {

/// Ends the fighters' collection fight in the player's favour. It does so only through its flag of claims, which the
/// collection's conditions hear; it has no place while the collection is off.
class FightEnderRewardUI : public RewardItemUI {
protected:
    bool IsInitializeFailed() const override;
    engine::Routine EarnRewardRoutine() override;
};

}  // namespace game
