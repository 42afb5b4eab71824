#pragma once

#include "engine/world/component.h"

namespace game {

/// Keeps the player record's list of discovered gems.
class GemDiscoveryHandler : public engine::Component {
public:
    /// Asks for the list to be emptied.
    inline static engine::Event<> OnGemstoneReset;
};

}  // namespace game
