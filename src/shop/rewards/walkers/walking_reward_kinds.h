#pragma once

#include "shop/rewards/world/moving_reward_item.h"

namespace game {

/// A worker who walks in and, claimed, works in the room for a while (RewardWorkerEffectSetter).
class WorkerRewardWorld : public MovingRewardItem {};

/// A VIP patient who walks in from the door and, claimed, takes a bed and pays more (InfirmaryVipCustomerSetter).
class InfirmaryVipCustomerRewardWorld : public MovingRewardItem {};

}  // namespace game
