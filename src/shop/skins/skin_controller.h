#pragma once

#include "engine/core/event.h"
#include "engine/world/component.h"

namespace game {

/// Dresses a character model in the skin that the player wears.
class SkinController : public engine::Component {
public:
    inline static engine::Event<> OnSkinIdChanged;
};

}  // namespace game
