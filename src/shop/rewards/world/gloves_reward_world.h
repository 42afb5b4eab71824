#pragma once

#include "shop/rewards/world/effect_setter_reward_item_world.h"

namespace game {

/// A pair of big gloves: the player carries more while they are worn, by RewardGloveSetter.
class GlovesRewardWorld : public EffectSetterRewardItemWorld {};

}  // namespace game
