#pragma once

#include "engine/core/event.h"
#include "engine/world/component.h"

namespace game {

/// Applies the graphics quality that the player chose.
class QualityHandler : public engine::Component {
public:
    inline static engine::Event<> OnSettingsChanged;
};

}  // namespace game
