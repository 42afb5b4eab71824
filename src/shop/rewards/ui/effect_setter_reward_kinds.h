#pragma once

#include "shop/rewards/ui/reward_item_ui.h"

namespace game {

// HUD rewards carried out wholly by the effect setters of their ids; each kind names what its button grants.

/// Infinite digging stamina until the next day (InfiniteStaminaValueSetter).
class InfiniteStaminaRewardUI : public EffectSetterRewardItemUI {};

/// The gold pickaxe until the next day (GoldPickaxeSetter).
class GoldPickaxeRewardUI : public EffectSetterRewardItemUI {};

/// Bigger slaps until the arena is rebuilt (HandSizeEffectSetter).
class HandSizeRewardUI : public EffectSetterRewardItemUI {};

/// Faster slaps until the arena is rebuilt (SlapSpeedValueSetter).
class SlapSpeedRewardUI : public EffectSetterRewardItemUI {};

}  // namespace game
