#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/internal/ground.h"
#include "engine/navigation/internal/tiles.h"
#include "engine/navigation/navigation.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::nav {

using PolygonRef = unsigned;

/// How far from a mesh something may be and still count as standing on it.
inline constexpr float kReach = 2;
inline constexpr int kLongestRoute = 512;

/// A point on a mesh, at the mesh's own rough height. It is good until the mesh's obstacles change.
struct Spot {
    PolygonRef polygon;
    Vector3 position;
};

/// The polygons that lead from one spot to another.
struct Route {
    std::vector<PolygonRef> polygons;
    Vector3 end;
    bool isComplete = true;
    /// It is one straight line, and was found without a search.
    bool isDirect = false;
};

dtQueryFilter MakeFilter(uint32_t areaMask);

/// One built navigation mesh.
class Mesh {
public:
    Mesh(const Geometry& geometry, const Grid& grid, int agentType);
    ~Mesh();

    int AgentType() const { return _agentType; }
    dtNavMeshQuery& Query() const { return *_query; }

    /// Answers whether they differ from the last ones.
    bool SetObstacles(const std::vector<AreaBox>& obstacles) { return _tiles.SetObstacles(obstacles); }

    /// A point of the mesh at the height of the real ground.
    Vector3 Settle(Vector3 point) const { return _ground.Settle(point); }
    std::optional<Spot> Nearest(Vector3 position, float radius, uint32_t areaMask) const;
    /// Leads to the goal, or to the nearest point to it that can be reached.
    Route FindRoute(const Spot& from, Vector3 goal, uint32_t areaMask) const;
    NavPath FindPath(const Spot& from, Vector3 goal, uint32_t areaMask) const;

private:
    /// The polygons under a straight line; none when something is in the way.
    std::vector<PolygonRef> Beeline(const Spot& from, const Spot& to, const dtQueryFilter& filter) const;
    std::vector<PolygonRef> Search(const Spot& from, const Spot& to, const dtQueryFilter& filter) const;
    Spot NearestSearched(PolygonRef candidate, Vector3 goal, const dtQueryFilter& filter) const;
    Spot NearestOn(PolygonRef polygon, Vector3 position) const;

    int _agentType;
    Tiles _tiles;
    Ground _ground;
    std::unique_ptr<dtNavMeshQuery> _query;
};

}  // namespace engine::nav
