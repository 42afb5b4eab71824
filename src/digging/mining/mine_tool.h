#pragma once

#include "engine/core/event.h"
#include "engine/world/component.h"

namespace game {

/// A pickaxe or drill in the player's hands.
class MineTool : public engine::Component {
public:
    inline static engine::Event<> OnMineToolIdChanged;
};

}  // namespace game
