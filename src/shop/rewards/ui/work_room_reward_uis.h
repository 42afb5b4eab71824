#pragma once

#include "shop/rewards/ui/reward_item_ui.h"

namespace game {

/// Faster laundry machines, by MachineSpeedValueSetter.
class MachineSpeedRewardUI : public EffectSetterRewardItemUI {};

/// Canteen tables that clean themselves, by CleanTableValueSetter.
class CleanTableRewardUI : public EffectSetterRewardItemUI {};

/// A wider mop, by CleanRadiusValueSetter.
class CleanRadiusRewardUI : public EffectSetterRewardItemUI {};

}  // namespace game
