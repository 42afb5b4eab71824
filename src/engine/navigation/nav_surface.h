#pragma once

#include <memory>
#include <string>

#include "engine/navigation/navigation.h"
#include "engine/world/component.h"
#include "engine/world/layers.h"

namespace engine {

namespace nav {
class Mesh;
}

/// The size of the walkers that a mesh is built for.
struct NavAgentType {
    std::string name = kDefaultAgentType;
    /// The mesh keeps this far from walls and edges, rounded up to whole cells.
    float radius = 0.3f;
    float height = 1.6f;
    float maxStep = 0.3f;
    float maxSlope = 45;
};

/// Which objects a surface is built from.
enum class NavCollect { Scene, Children };

/// A navigation mesh, built from colliders when the surface is first enabled, before any game component of its
/// scene is created. Agents and queries use it while it is enabled.
///
/// It takes the solid, enabled colliders of active objects, except those on or under a Rigidbody, NavAgent or
/// NavObstacle. Whatever has room on top is ground, except unconnected scraps of under 6 square units.
class NavSurface : public Component {
public:
    NavSurface();

    NavAgentType agentType;
    NavCollect collect = NavCollect::Scene;
    LayerMask layers = LayerMask::All();
    /// A doorway needs the agent's width and three cells more. Halving it makes the build four times as long.
    float cellSize = 0.15f;

    /// Builds the mesh again from the geometry as it is now. Agents carry on over the new one.
    void BuildNavmesh();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<nav::Mesh> _mesh;
};

/// Changes what the colliders on and below its object mean to surfaces, down to the next modifier.
class NavModifier : public Component {
public:
    /// Leaves them out altogether.
    bool ignore = false;
    /// Makes their tops `area`. As kNotWalkableArea they are in the way, but no ground.
    bool overrideArea = false;
    std::string area = kNotWalkableArea;
    /// The one agent type that this is for; empty for all.
    std::string agentType;
};

/// A box that only surfaces see.
class NavVolume : public Component {
public:
    enum class Kind {
        /// Its top is ground of `area`: it bridges a hole.
        Floor,
        /// Turns the ground inside it into `area`, or as kNotWalkableArea removes it. It must stand upright.
        Mark,
    };

    Kind kind = Kind::Mark;
    Vector3 center = kZero;
    Vector3 size = kOne;
    std::string area = kWalkableArea;
    /// The one agent type that this is for; empty for all.
    std::string agentType;
};

}  // namespace engine
