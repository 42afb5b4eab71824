#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/internal/geometry.h"
#include "engine/navigation/nav_surface.h"

namespace engine::nav {

/// The cells that geometry is sampled into. They are grouped in square tiles, which can be rebuilt one by one.
struct Grid {
    static constexpr int kTileCells = 64;
    static constexpr float kCellHeight = 0.1f;

    NavAgentType agent;
    float cellSize;
    /// Holds all walkable triangles and the room above them.
    Bounds bounds;

    static Grid Around(const Geometry& geometry, const NavAgentType& agent, float cellSize);

    float TileSize() const { return kTileCells * cellSize; }
    int StepCells() const { return FloorToInt(agent.maxStep / kCellHeight + 1e-3f); }
};

/// One storey of one tile: the height, area and neighbours of each cell that can be stood on.
struct Layer {
    int tileX;
    int tileZ;
    int storey;
    Bounds bounds;
    std::vector<uint8_t> heights;
    std::vector<AreaId> areas;
    std::vector<uint8_t> links;
};

/// Finds the ground that an agent fits on. The work is shared between threads, but the result is always the same.
std::vector<Layer> BakeLayers(const Geometry& geometry, const Grid& grid);

}  // namespace engine::nav
