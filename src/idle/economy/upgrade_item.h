#pragma once

#include "idle/economy/idle_item.h"
#include "idle/economy/level_upgrade_list.h"

namespace game {

/// The definition of something that is bought and then improved level by level.
template <class TUpgradeType>
class UpgradeItem : public IdleItem {
public:
    engine::OrderedMap<TUpgradeType, IdleLevelUpgrade> upgrades;
};

}  // namespace game
