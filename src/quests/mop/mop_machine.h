#pragma once

#include "engine/world/component.h"

namespace engine {
class PaintSphere;
}

namespace game {

/// The floor machine that the player drives in the mop quest.
class MopMachine : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::PaintSphere> cleaner;
    /// Of the player's clean radius.
    float multiplier = 1;
};

}  // namespace game
