#pragma once

#include "shop/rewards/base_reward_item.h"

namespace support {

/// A reward that is only claimed: the effect setters hear its Claimed action with its id, value and place.
class ClaimedReward : public game::BaseRewardItem {
public:
    bool IsShowing() const override { return false; }

protected:
    void UpdateVisuals() override {}
    engine::Routine EarnRewardRoutine() override { co_return; }
    void OnInitSuccess() override {}
    void SetShow(bool, bool) override {}
};

}  // namespace support
