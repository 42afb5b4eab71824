/*
 * Turns baked layers into Detour tiles, one per layer, and rebuilds those that a change touches.
 * Build carves the obstacles into a copy of the layer's areas, traces polygons with Outline, flags
 * them and adds the tile. The baked layers themselves stay as they were, so ground comes back when
 * an obstacle leaves. The constructor builds everything once, looks for scraps in the connected
 * result, and builds the tiles around them again to close them off.
 */
#include "engine/navigation/internal/tiles.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace engine::nav {
namespace {

constexpr int kMostPolygonsInATile = 1024;
/// How many cells an outline may stray from the cells that it follows.
constexpr float kOutlineError = 1.0f;
/// Unconnected ground of fewer square units is dropped.
constexpr float kSmallestIsland = 6;

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("A navigation mesh is too large or too intricate to build");
}

/// The polygons traced from one layer, in cells.
class Outline {
public:
    // Regions, contours and polygons each build on the step before. Heights and links are copied
    // because Detour takes pointers that it could write through, while the layer is const and is
    // needed for later builds.
    Outline(const Layer& layer, std::vector<AreaId> areas, int stepCells) {
        dtTileCacheLayerHeader header{.width = Grid::kTileCells, .height = Grid::kTileCells};
        std::vector<uint8_t> heights = layer.heights, links = layer.links, regions(areas.size());
        dtTileCacheLayer cells{&header, 0, heights.data(), areas.data(), links.data(), regions.data()};
        Require(dtBuildTileCacheRegions(&_allocator, cells, stepCells));
        Require(dtBuildTileCacheContours(&_allocator, cells, stepCells, kOutlineError, *_contours));
        Require(dtBuildTileCachePolyMesh(&_allocator, *_contours, *_mesh));
    }
    // Two raw allocations are owned here, and a copy would free them twice.
    Outline(const Outline&) = delete;
    ~Outline() {
        dtFreeTileCachePolyMesh(&_allocator, _mesh);
        dtFreeTileCacheContourSet(&_allocator, _contours);
    }

    dtTileCachePolyMesh& Polygons() { return *_mesh; }

private:
    // Declared first because the two allocations below are made with it.
    dtTileCacheAlloc _allocator;
    dtTileCacheContourSet* _contours = dtAllocTileCacheContourSet(&_allocator);
    dtTileCachePolyMesh* _mesh = dtAllocTileCachePolyMesh(&_allocator);
};

Vector3 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    const float* xyz = &tile.verts[3 * polygon.verts[corner]];
    return {xyz[0], xyz[1], xyz[2]};
}

/// A piece of ground that is connected in itself.
struct Island {
    Bounds bounds;
    float area = 0;
};

// Follows links from polygon to polygon, across tiles too, until nothing new turns up. The caller
// must have put start into seen already, or a neighbour would lead back to it and count it twice.
Island Explore(const dtNavMesh& mesh, dtPolyRef start, std::unordered_set<dtPolyRef>& seen) {
    Island island;
    for (std::vector<dtPolyRef> open{start}; !open.empty();) {
        const dtPolyRef ref = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(ref, &tile, &polygon);

        const Vector3 first = CornerOf(*tile, *polygon, 0);
        if (ref == start) island.bounds = {first, first};
        for (int i = 0; i < polygon->vertCount; ++i) {
            const Vector3 corner = CornerOf(*tile, *polygon, i);
            island.bounds.Enclose(corner);
            // Sums a fan of triangles around the first corner: a square of side 2 gives 2 + 2 = 4.
            // The area is taken along the slope, not on the map.
            if (i >= 2) island.area += Length(Cross(CornerOf(*tile, *polygon, i - 1) - first, corner - first)) / 2;
        }
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            if (seen.insert(tile->links[link].ref).second) open.push_back(tile->links[link].ref);
        }
    }
    return island;
}

}  // namespace

Tiles::Tiles(const Geometry& geometry, const Grid& grid)
    : _grid(grid), _layers(BakeLayers(geometry, grid)), _polygons(std::make_unique<dtNavMesh>()) {
    const Vector3 origin = grid.bounds.min;
    // A 32-bit reference has to hold tile, polygon and at least 10 bits of salt. With 10 bits for
    // 1024 polygons, 12 are left for tiles, so 4095 layers still fit and 4096 make init fail.
    const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                                 grid.TileSize(),
                                 grid.TileSize(),
                                 static_cast<int>(std::bit_ceil(_layers.size() + 1)),
                                 kMostPolygonsInATile};
    Require(_polygons->init(&params));
    for (const Layer& layer : _layers) Build(layer);
    // Needs the tiles built and linked, or ground that runs across a tile's edge would look like
    // small pieces. No obstacles are set yet, so what they cut off later is not taken for a scrap.
    FindScraps();
    RebuildAround(_scraps);
}

Tiles::~Tiles() = default;

bool Tiles::SetObstacles(std::vector<AreaBox> obstacles) {
    for (AreaBox& box : obstacles) {
        // It is in the way of anybody whose head it reaches down to.
        box.halfSize += Vector3(_grid.agent.radius, _grid.agent.height / 2 + Grid::kCellHeight, _grid.agent.radius);
        // Together with the half height added above, this lowers the bottom by the agent's whole
        // height and raises the top by just one cell. For an agent 2 high, a box from 1.5 to 2.5
        // then reaches below 0 and blocks the floor there.
        box.center.y -= _grid.agent.height / 2;
    }
    std::vector<Bounds> changes;
    const auto addMissing = [&](const std::vector<AreaBox>& boxes, const std::vector<AreaBox>& from) {
        for (const AreaBox& box : boxes) {
            if (std::ranges::find(from, box) == from.end()) changes.push_back(box.GetBounds());
        }
    };
    // New boxes show where to carve, and vanished ones where to give ground back. A box that moved
    // counts as both. This has to happen before the old list is overwritten.
    addMissing(obstacles, _obstacles);
    addMissing(_obstacles, obstacles);
    _obstacles = std::move(obstacles);
    // Carve reads _obstacles, so the new list must be in place by now.
    RebuildAround(changes);
    return !changes.empty();
}

void Tiles::RebuildAround(const std::vector<Bounds>& changes) {
    for (const Layer& layer : _layers) {
        if (std::ranges::any_of(changes, [&](const Bounds& change) { return change.Intersects(layer.bounds); })) {
            Build(layer);
        }
    }
}

void Tiles::Build(const Layer& layer) {
    // Detour refuses a tile where one already stands. On the first build there is none, and the
    // failed removal is ignored. When nothing is left to walk on, the place stays empty.
    _polygons->removeTile(_polygons->getTileRefAt(layer.tileX, layer.tileZ, layer.storey), nullptr, nullptr);
    Outline outline(layer, Carve(layer), _grid.StepCells());
    dtTileCachePolyMesh& mesh = outline.Polygons();
    if (mesh.npolys == 0) return;

    const Vector3 cell(_grid.cellSize, Grid::kCellHeight, _grid.cellSize);
    for (int i = 0; i < mesh.npolys; ++i) {
        // Each polygon takes 2 * nvp entries, corners first and neighbours after: with nvp 6,
        // polygon 3 starts at entry 36. Unused corners hold the null index and must not count
        // against a scrap.
        const std::span corners(&mesh.polys[2 * i * mesh.nvp], mesh.nvp);
        const auto holdsPolygon = [&](const Bounds& scrap) {
            return std::ranges::all_of(corners, [&](uint16_t corner) {
                if (corner == DT_TILECACHE_NULL_IDX) return true;
                const uint16_t* xyz = &mesh.verts[3 * corner];
                return scrap.Contains(layer.bounds.min + cell * Vector3(xyz[0], xyz[1], xyz[2]));
            });
        };
        // Flag 0 shuts a scrap to every filter while its polygon remains. Otherwise area 1 gives 1
        // and area 3 gives 4. The shift relies on areas starting at 1, since cells of kNoGround
        // yield no polygons.
        mesh.flags[i] = std::ranges::any_of(_scraps, holdsPolygon) ? 0 : 1 << (mesh.areas[i] - 1);
    }

    const auto [min, max] = layer.bounds;
    // Detour's tile y is the map's z. No detail mesh is passed, so heights between corners are
    // only as good as the flat polygons.
    dtNavMeshCreateParams params{.verts = mesh.verts,
                                 .vertCount = mesh.nverts,
                                 .polys = mesh.polys,
                                 .polyFlags = mesh.flags,
                                 .polyAreas = mesh.areas,
                                 .polyCount = mesh.npolys,
                                 .nvp = mesh.nvp,
                                 .tileX = layer.tileX,
                                 .tileY = layer.tileZ,
                                 .tileLayer = layer.storey,
                                 .bmin = {min.x, min.y, min.z},
                                 .bmax = {max.x, max.y, max.z},
                                 .walkableHeight = _grid.agent.height,
                                 .walkableRadius = _grid.agent.radius,
                                 .walkableClimb = _grid.agent.maxStep,
                                 .cs = _grid.cellSize,
                                 .ch = Grid::kCellHeight};
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size) ? DT_SUCCESS : DT_FAILURE);
    // The flag makes the mesh the owner of data, which it frees when the tile is removed.
    Require(_polygons->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
}

std::vector<AreaId> Tiles::Carve(const Layer& layer) const {
    std::vector<AreaId> areas = layer.areas;
    const Vector3 cell(_grid.cellSize, Grid::kCellHeight, _grid.cellSize);
    const auto cellOf = [&](Vector3 point) {
        // Clamped because a box may reach beyond the tile.
        return glm::clamp(glm::ivec3((point - layer.bounds.min) / cell), 0, Grid::kTileCells - 1);
    };
    for (const AreaBox& box : _obstacles) {
        const Bounds bounds = box.GetBounds();
        if (!bounds.Intersects(layer.bounds)) continue;
        const glm::ivec3 first = cellOf(bounds.min), last = cellOf(bounds.max);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const int i = z * Grid::kTileCells + x;
                // A cell counts by its middle, at its own ground height. With cells of 0.25, a
                // level box from 0.9 to 1.6 visits cells 3 to 6 but takes just 4 and 5, whose
                // middles are 1.125 and 1.375.
                const Vector3 middle =
                    layer.bounds.min + cell * (Vector3(x, layer.heights[i], z) + Vector3(0.5f, 0, 0.5f));
                // Where boxes overlap the later one wins, except that a cell once turned into
                // kNoGround stays so.
                if (areas[i] != kNoGround && box.Contains(middle)) areas[i] = box.area;
            }
        }
    }
    return areas;
}

void Tiles::FindScraps() {
    const dtNavMesh& mesh = *_polygons;
    std::vector<Island> islands;
    std::unordered_set<dtPolyRef> seen;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Unused tile slots have no header.
        for (int i = 0; tile->header && i < tile->header->polyCount; ++i) {
            const dtPolyRef ref = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(i);
            if (seen.insert(ref).second) islands.push_back(Explore(mesh, ref, seen));
        }
    }
    if (islands.empty()) return;

    // However small, the largest piece is what the surface is there for.
    const float smallest = std::min(kSmallestIsland, std::ranges::max(islands, {}, &Island::area).area);
    // Build works the corners out again from whole cells, and this slack keeps rounding from
    // pushing one outside its own scrap.
    const Vector3 margin(Grid::kCellHeight / 2);
    for (const Island& island : islands) {
        // The strict comparison spares the largest piece: if it measures 4, the limit is 4 and a
        // piece of 3 goes.
        if (island.area < smallest) _scraps.push_back({island.bounds.min - margin, island.bounds.max + margin});
    }
}

}  // namespace engine::nav
