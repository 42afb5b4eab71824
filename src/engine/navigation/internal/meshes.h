#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/internal/mesh.h"
#include "engine/world/system.h"

namespace engine {

class NavObstacle;

namespace nav {

struct Location {
    std::shared_ptr<Mesh> mesh;
    Spot spot;
};

/// The world's meshes in use, the obstacles that carve them, and the names of agent types and areas.
class Meshes : public System {
public:
    /// These give a name its number when it is first used.
    int AgentType(std::string_view name);
    AreaId Area(std::string_view name);
    /// kNoAgentType for a name that was never used.
    int FindAgentType(std::string_view name) const;

    void Add(std::shared_ptr<Mesh> mesh);
    void Remove(const std::shared_ptr<Mesh>& mesh);
    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);

    /// Carves whatever has been switched, and answers a number that changes whenever any mesh has.
    int Update();
    std::optional<Location> Locate(Vector3 position, float radius, NavFilter filter);

private:
    struct Obstacle {
        const NavObstacle* component;
        /// As it is carved.
        AreaBox box;
    };

    void Run(Phase phase) override;
    AreaBox BoxOf(const NavObstacle& obstacle);

    std::vector<std::string> _agentTypes{kDefaultAgentType};
    /// By AreaId.
    std::vector<std::string> _areas{kNotWalkableArea, kWalkableArea};
    std::vector<std::shared_ptr<Mesh>> _meshes;
    std::vector<Obstacle> _obstacles;
    bool _needsCarving = false;
    int _revision = 0;
};

}  // namespace nav
}  // namespace engine
