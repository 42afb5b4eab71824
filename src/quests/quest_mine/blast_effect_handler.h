#pragma once

#include "engine/world/component.h"

namespace game {

/// Knocks back every character near a blast.
class BlastEffectHandler : public engine::Component {
public:
    /// Everyone within the player settings' `blastRadius` of this object is thrown away from the position.
    void TriggerBlast(engine::Vector3 position);
};

}  // namespace game
