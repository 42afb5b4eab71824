#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/internal/bake.h"

class dtNavMesh;

namespace engine::nav {

/// The polygons of a mesh, made from baked layers and kept up to date with the obstacles that carve them.
class Tiles {
public:
    Tiles(const Geometry& geometry, const Grid& grid);
    ~Tiles();

    const dtNavMesh& Polygons() const { return *_polygons; }

    /// Rebuilds the tiles where these differ from the last ones, and answers whether there were any.
    bool SetObstacles(std::vector<AreaBox> obstacles);

private:
    void Build(const Layer& layer);
    void RebuildAround(const std::vector<Bounds>& changes);
    std::vector<AreaId> Carve(const Layer& layer) const;
    /// Finds scraps of ground that lead nowhere, such as bed tops, on which an agent would be stranded.
    void FindScraps();

    Grid _grid;
    std::vector<Layer> _layers;
    /// Grown by the agent's radius.
    std::vector<AreaBox> _obstacles;
    std::vector<Bounds> _scraps;
    std::unique_ptr<dtNavMesh> _polygons;
};

}  // namespace engine::nav
