#pragma once

#include "shop/rewards/world/effect_setter_reward_item_world.h"

namespace game {

/// A big tool in the quarry that makes the player's hits stronger (QuestMineToolEffectHandler).
class MineToolRewardWorld : public EffectSetterRewardItemWorld {};

/// A quarry rock grown back at once (MineContainerEffectSetter).
class MineResourceContainerReward : public EffectSetterRewardItemWorld {};

}  // namespace game
