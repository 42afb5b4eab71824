#pragma once

#include "engine/world/component.h"

namespace engine {
class Spline;
}

namespace game {

/// One fighter's path in a level, handed to the group when the level starts.
class FighterCollectionPointInvoker : public engine::Component {
public:
    /// With the fighter's index in the group and its path.
    inline static engine::Event<int, engine::Ref<engine::Spline>> onLoaded;

    // Authored.
    int id = 0;
    /// From out of sight to near the collection point.
    engine::Ref<engine::Spline> spline;

    void Invoke() const { onLoaded.Raise(id, spline); }
};

}  // namespace game
