#pragma once

#include "engine/world/component.h"

namespace game {

/// A timed reward of items that are sent to the player's stack.
class ResourceGeneratorRewardWorld : public engine::Component {
public:
    /// True as the sending starts, false as it ends.
    inline static engine::Event<bool> EarnStateChanged;
};

}  // namespace game
