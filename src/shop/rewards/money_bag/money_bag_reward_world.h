#pragma once

#include "shop/rewards/world/reward_item_world.h"

namespace game {

/// A bag of money on a reward point. Its size is set as it shows, by its MoneyBagDataSetter.
class MoneyBagRewardWorld : public RewardItemWorld {
public:
    /// How long the coins fly before the bag goes.
    static constexpr float kClaimDuration = 1.25f;

    /// Not while the remote table of bag sizes is empty: such a bag would be invisible and pay nothing.
    bool CanShow() override;

protected:
    engine::Routine EarnRewardRoutine() override;
};

}  // namespace game
