#pragma once

#include "foundation/levels/level_extensions.h"
#include "foundation/states/state_condition.h"

namespace game {

/// An item passes when that level is unlocked.
class LevelUnlockCondition : public MultiItemCondition<SceneType> {
public:
    bool CheckCondition(const SceneType& item) const override { return LevelExtensions::IsUnlocked(item); }
};

}  // namespace game
