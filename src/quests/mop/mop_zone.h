#pragma once

#include "engine/world/component.h"

namespace game {

/// Where the player picks up the mop machine.
class MopZone : public engine::Component {
public:
    inline static engine::Event<bool> OnMopStateChanged;
};

}  // namespace game
