/*
 * Turns triangles into walkable layers, tile by tile. Grid::Around fixes the sampled region, then
 * BakeLayers shares its tiles between threads, each tile having its own TileBaker. A baker samples
 * the triangles into open space, cuts out interiors, marks areas, shrinks the ground by the
 * agent's radius and splits what is left into storeys. Geometry and grid are only read and must
 * outlive the bake.
 */
#include "engine/navigation/internal/bake.h"

#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>

namespace engine::nav {
namespace {

constexpr unsigned kMostThreads = 4;

// Turns Recast's failure results into an exception, which ends the whole bake.
void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("A navigation tile is too intricate; leave small props out of the surface");
}

/// Takes one tile from triangles to layers.
class TileBaker {
public:
    TileBaker(const Geometry& geometry, const Grid& grid, int tileX, int tileZ)
        : _geometry(geometry), _grid(grid), _tileX(tileX), _tileZ(tileZ) {
        // A border of cells lets the tile see the walls just outside it.
        const float border = static_cast<float>(Border()) * grid.cellSize;
        // With cells of 0.25 a tile is 16 wide; given a border of 5 cells, tile 1 covers 14.75 to
        // 33.25.
        _bounds.min = grid.bounds.min + Vector3(tileX, 0, tileZ) * grid.TileSize() - Vector3(border, 0, border);
        _bounds.max = _bounds.min + Vector3(1, 0, 1) * (grid.TileSize() + 2 * border) + kUp * grid.bounds.Size().y;
    }

    std::vector<Layer> Bake() {
        FindOpenSpace();
        for (const Interior& interior : _geometry.interiors) Remove(interior);
        for (const AreaBox& mark : _geometry.marks) Mark(mark);
        // Erosion has to follow the cutting and marking, so that the agent's radius is also kept
        // clear of the edges those create.
        Require(rcErodeWalkableArea(&_context, RadiusCells(), *_open));
        return SplitIntoLayers();
    }

private:
    // Rounds up so that clearance is not cut short: 2.5 cells become 3. The small subtraction
    // keeps a ratio like 4.0001, meant as 4, from becoming 5.
    int RadiusCells() const { return CeilToInt(_grid.agent.radius / _grid.cellSize - 1e-3f); }
    int HeightCells() const { return CeilToInt(_grid.agent.height / Grid::kCellHeight - 1e-3f); }
    // Erosion treats the rim of the sampled field as a wall. The border must be wider than the
    // radius, or ground would vanish along the seams between tiles.
    int Border() const { return RadiusCells() + 2; }

    void FindOpenSpace() {
        const int cells = Grid::kTileCells + 2 * Border();
        const int step = _grid.StepCells();
        rcHeightfield solid;
        Require(rcCreateHeightfield(&_context, solid, cells, cells, &_bounds.min.x, &_bounds.max.x, _grid.cellSize,
                                    Grid::kCellHeight));
        for (const Triangle& triangle : _geometry.triangles) {
            const Vector3* corners = triangle.corners;
            Require(rcRasterizeTriangle(&_context, &corners[0].x, &corners[1].x, &corners[2].x, triangle.area, solid));
        }
        // Low obstacles such as kerbs become walkable first, so that the headroom filter after it
        // checks them as well.
        rcFilterLowHangingWalkableObstacles(&_context, step, solid);
        rcFilterWalkableLowHeightSpans(&_context, HeightCells(), solid);
        Require(rcBuildCompactHeightfield(&_context, HeightCells(), step, solid, *_open));
    }

    void Remove(const Interior& interior) {
        // Stopping one step below the lowest corner keeps the top surface itself, and ground
        // within a step of it, from being removed.
        const float top = interior.top.GetBounds().min.y - _grid.agent.maxStep;
        rcMarkConvexPolyArea(&_context, &interior.top.corners[0].x, 3, interior.bottom - Grid::kCellHeight, top,
                             kNoGround, *_open);
    }

    void Mark(const AreaBox& box) {
        const Vector3 x = box.right * box.halfSize.x;
        const Vector3 z = box.Forward() * box.halfSize.z;
        // The corners run around the outline in order, as Recast expects a convex polygon.
        const Vector3 outline[] = {box.center - x - z, box.center - x + z, box.center + x + z, box.center + x - z};
        const Bounds bounds = box.GetBounds();
        // Sampling can lift a floor above its true height; the extra two cells still catch a floor
        // level with the top of the box.
        rcMarkConvexPolyArea(&_context, &outline[0].x, 4, bounds.min.y, bounds.max.y + 2 * Grid::kCellHeight, box.area,
                             *_open);
    }

    std::vector<Layer> SplitIntoLayers() {
        rcHeightfieldLayerSet set;
        // Passing the border makes Recast leave those cells out, so layers cover the bare tile.
        Require(rcBuildHeightfieldLayers(&_context, *_open, Border(), HeightCells(), set));
        std::vector<Layer> layers;
        for (int storey = 0; storey < set.nlayers; ++storey) {
            const rcHeightfieldLayer& from = set.layers[storey];
            // The arrays belong to the set, which is gone on return, so they are copied.
            const auto copy = [&](const uint8_t* cells) {
                return std::vector(cells, cells + from.width * from.height);
            };
            const Bounds bounds{{from.bmin[0], from.bmin[1], from.bmin[2]}, {from.bmax[0], from.bmax[1], from.bmax[2]}};
            layers.push_back({_tileX, _tileZ, storey, bounds, copy(from.heights), copy(from.areas), copy(from.cons)});
        }
        return layers;
    }

    const Geometry& _geometry;
    const Grid& _grid;
    int _tileX;
    int _tileZ;
    Bounds _bounds;
    // Logging and timers are off. Each baker owns its context and heightfield, so threads share no
    // changing state.
    rcContext _context{false};
    std::unique_ptr<rcCompactHeightfield> _open = std::make_unique<rcCompactHeightfield>();
};

}  // namespace

Grid Grid::Around(const Geometry& geometry, const NavAgentType& agent, float cellSize) {
    std::optional<Bounds> ground;
    for (const Triangle& triangle : geometry.triangles) {
        if (triangle.area == kNoGround) continue;
        if (!ground) ground = triangle.GetBounds();
        ground->Enclose(triangle.GetBounds());
    }
    // Without walkable triangles the box has no size, which leads to zero tiles and an empty
    // result.
    Bounds bounds = ground.value_or(Bounds{kZero, kZero});
    // Floors at round heights then lie inside a cell, not on the line between two where rounding would roughen them.
    bounds.min.y -= 1.7f * kCellHeight;
    // Leaves headroom for an agent on the highest floor.
    bounds.max.y += agent.height + kCellHeight;
    return {agent, cellSize, bounds};
}

std::vector<Layer> BakeLayers(const Geometry& geometry, const Grid& grid) {
    // Rounds up, so a width of 40 with tiles of 16 takes 3 columns, the last reaching past the
    // edge.
    const int columns = CeilToInt(grid.bounds.Size().x / grid.TileSize());
    const int count = columns * CeilToInt(grid.bounds.Size().z / grid.TileSize());
    std::vector<std::vector<Layer>> tiles(count);
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, which writes only its own slot, so no
        // lock is needed. With 3 columns, index 7 is tile (1, 2).
        for (int i = next++; i < count; i = next++)
            tiles[i] = TileBaker(geometry, grid, i % columns, i / columns).Bake();
    };

    std::vector<std::future<void>> others;
    // Starts at 1 because the calling thread works too. An unknown thread count is reported as 0
    // and adds no helpers.
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i) {
        others.push_back(std::async(std::launch::async, work));
    }
    work();
    // Waits for the helper and rethrows its exception, if it had one.
    for (std::future<void>& other : others) other.get();

    std::vector<Layer> layers;
    // Joining in index order makes the result independent of which thread finished first.
    for (std::vector<Layer>& tile : tiles) std::ranges::move(tile, std::back_inserter(layers));
    return layers;
}

}  // namespace engine::nav
