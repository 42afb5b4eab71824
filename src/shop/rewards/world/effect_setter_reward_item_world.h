#pragma once

#include "shop/rewards/effects/effect_setter_reward.h"
#include "shop/rewards/world/reward_item_world.h"

namespace game {

/// A world reward whose reward is carried out by the effect setters of its id in the level. Its state flag stays up
/// while the effect works.
class EffectSetterRewardItemWorld : public EffectSetterReward<RewardItemWorld> {};

}  // namespace game
