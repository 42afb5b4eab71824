#pragma once

#include "engine/world/component.h"

namespace game {

/// The player's character.
class PlayerBrain : public engine::Component {
public:
    inline static engine::Event<bool> OnMiningStatusChanged;
};

}  // namespace game
