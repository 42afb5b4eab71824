#pragma once

#include <string>

#include "engine/navigation/navigation.h"
#include "engine/world/component.h"

namespace engine {

/// While enabled, carves an upright box out of every mesh, with room for the agents' radius. It follows its
/// transform, but each move rebuilds a piece of the mesh, so it should mostly stand still.
class NavObstacle : public Component {
public:
    /// Ahead of the agents, so that none is put down inside it.
    NavObstacle() { executionOrder = kEngineOrder - 1; }

    Vector3 center = kZero;
    Vector3 size = kOne;
    /// Any other area leaves the ground there, and stops only the agents whose mask leaves that area out.
    std::string area = kNotWalkableArea;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
