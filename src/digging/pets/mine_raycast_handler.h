#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/world/layers.h"

namespace game {

/// How the mole feels its way about the tunnel.
class MineRaycastHandler {
public:
    static engine::LayerMask GetHitLayerMask();
    static engine::LayerMask GetMovementBlockLayerMask();
    static std::optional<engine::Vector3> GetHitPoint(engine::Vector3 origin, engine::Vector3 direction);
    /// Whether the sphere touches a wall or a block.
    static bool HasBlock(engine::Vector3 position, float radius);
};

}  // namespace game
