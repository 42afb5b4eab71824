#pragma once

#include "engine/world/component.h"

namespace game {

/// A level's set-up of the fighter-collection event.
class FightCollectionReferenceHolder : public engine::Component {
public:
    /// The current level's factor on the fighters' walking time.
    inline static float SpeedMultiplier = 0;
};

}  // namespace game
