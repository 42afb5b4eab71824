/*
 * Answers questions of place and route on one mesh through a Detour query over the polygons of
 * Tiles. FindPath asks FindRoute for polygons, pulls them into corners and lifts those onto the
 * real ground. FindRoute tries a straight line first, then a search, and for a goal out of reach a
 * second search to the nearest polygon that the first one saw. The single query keeps the state of
 * its last search, so the order of these calls matters.
 */
#include "engine/navigation/internal/mesh.h"

#include <DetourNavMeshQuery.h>

#include <array>
#include <type_traits>

namespace engine::nav {
namespace {

// Buffers of PolygonRef are handed to Detour as they are, so a Detour built with 64-bit references
// must stop here.
static_assert(std::is_same_v<PolygonRef, dtPolyRef>);

constexpr int kSearchNodes = 8192;
constexpr int kMostCorners = 128;
/// How far off the mesh a goal may lie and still be headed for.
constexpr float kGoalReach = 60;

}  // namespace

// Tiles::Build gives a polygon of area n the flag 1 << (n - 1), so bit 0 of the mask admits plain
// ground. A polygon with flag 0 passes no filter.
dtQueryFilter MakeFilter(uint32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<uint16_t>(areaMask));
    return filter;
}

Mesh::Mesh(const Geometry& geometry, const Grid& grid, int agentType)
    : _agentType(agentType),
      _tiles(geometry, grid),
      _ground(geometry, grid),
      _query(std::make_unique<dtNavMeshQuery>()) {
    // The query keeps a pointer to the polygons. Since _tiles is declared before _query, it is
    // destroyed after it.
    _query->init(&_tiles.Polygons(), kSearchNodes);
}

Mesh::~Mesh() = default;

std::optional<Spot> Mesh::Nearest(Vector3 position, float radius, uint32_t areaMask) const {
    const dtQueryFilter filter = MakeFilter(areaMask);
    // The mesh's heights are rough, so the radius is tested against the real ground afterwards.
    const Vector3 extents = Vector3(radius) + kUp * 0.5f;
    Spot spot{};
    _query->findNearestPoly(&position.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
    // Only the test uses the settled height. The spot returned keeps the mesh's own height, which
    // later queries expect.
    if (!spot.polygon || Distance(Settle(spot.position), position) > radius) return std::nullopt;
    return spot;
}

Route Mesh::FindRoute(const Spot& from, Vector3 goal, uint32_t areaMask) const {
    std::optional<Spot> to = Nearest(goal, kReach, areaMask);
    const bool isNearMesh = to.has_value();
    // A goal 10 units off the mesh is still headed for, but its route counts as incomplete.
    if (!to) to = Nearest(goal, kGoalReach, areaMask);
    if (!to) return {{from.polygon}, from.position, false};

    const dtQueryFilter filter = MakeFilter(areaMask);
    if (auto line = Beeline(from, *to, filter); !line.empty()) return {std::move(line), to->position, isNearMesh, true};
    std::vector<PolygonRef> polygons = Search(from, *to, filter);
    if (polygons.back() == to->polygon) return {std::move(polygons), to->position, isNearMesh};

    // This reads the closed list left by the search above, so it must come before the next one.
    const Spot nearest = NearestSearched(polygons.back(), goal, filter);
    polygons = Search(from, nearest, filter);
    // Measured on the last polygon actually returned, since the second search can also stop short.
    const Vector3 end = NearestOn(polygons.back(), goal).position;
    return {std::move(polygons), end, false};
}

NavPath Mesh::FindPath(const Spot& from, Vector3 goal, uint32_t areaMask) const {
    const Route route = FindRoute(from, goal, areaMask);
    std::array<Vector3, kMostCorners> corners;
    std::array<PolygonRef, kMostCorners> polygons;
    int count = 0;
    _query->findStraightPath(&from.position.x, &route.end.x, route.polygons.data(), std::ssize(route.polygons),
                             &corners[0].x, nullptr, polygons.data(), &count, kMostCorners);
    // Detour gives the final corner no polygon of its own, and Beeline needs one to check its
    // target.
    polygons[std::max(count - 1, 0)] = route.polygons.back();

    // A search over tiles leaves kinks in open ground. A corner stays only if it hides the next from the last.
    const dtQueryFilter filter = MakeFilter(areaMask);
    NavPath path{route.isComplete ? NavPathStatus::Complete : NavPathStatus::Partial, {Settle(from.position)}};
    Spot last = from;
    for (int i = 1; i < count; ++i) {
        // With corners A, B, C, D: if A sees C, B is dropped; if A then does not see D, C is kept
        // and becomes the new last. The final corner is kept in any case.
        if (i + 1 < count && !Beeline(last, {polygons[i + 1], corners[i + 1]}, filter).empty()) continue;
        last = {polygons[i], corners[i]};
        path.corners.push_back(Settle(corners[i]));
    }
    return path;
}

std::vector<PolygonRef> Mesh::Beeline(const Spot& from, const Spot& to, const dtQueryFilter& filter) const {
    std::array<PolygonRef, kLongestRoute> polygons;
    float reached = 0;
    Vector3 wall;
    int count = 0;
    _query->raycast(from.polygon, &from.position.x, &to.position.x, &filter, &reached, &wall.x, polygons.data(), &count,
                    kLongestRoute);
    // Detour reports a huge value when the ray meets no wall, and otherwise the fraction of the
    // line covered.
    if (reached < 0.999f || count == 0) return {};
    // The line is cast on the map, and may have ended on another storey.
    if (Distance(NearestOn(polygons[count - 1], to.position).position, to.position) > 0.1f) return {};
    return {polygons.begin(), polygons.begin() + count};
}

std::vector<PolygonRef> Mesh::Search(const Spot& from, const Spot& to, const dtQueryFilter& filter) const {
    std::array<PolygonRef, kLongestRoute> polygons;
    int count = 0;
    _query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons.data(), &count,
                     kLongestRoute);
    // The result holds at least one polygon, which lets callers use back() without a check.
    if (count == 0) return {from.polygon};
    return {polygons.begin(), polygons.begin() + count};
}

// A failed search has seen all that can be reached, but judges nearness only by the middles of polygons' edges.
Spot Mesh::NearestSearched(PolygonRef candidate, Vector3 goal, const dtQueryFilter& filter) const {
    Spot nearest = NearestOn(candidate, goal);
    // Anything nearer to the goal than the candidate must touch this box, so looking further out
    // would gain nothing.
    const Vector3 extents(Distance(nearest.position, goal));
    std::array<PolygonRef, kLongestRoute> around;
    int count = 0;
    _query->queryPolygons(&goal.x, &extents.x, &filter, around.data(), &count, kLongestRoute);
    for (int i = 0; i < count; ++i) {
        if (!_query->isInClosedList(around[i])) continue;
        const Spot spot = NearestOn(around[i], goal);
        if (SqrDistance(spot.position, goal) < SqrDistance(nearest.position, goal)) nearest = spot;
    }
    return nearest;
}

Spot Mesh::NearestOn(PolygonRef polygon, Vector3 position) const {
    Spot spot{polygon, position};
    _query->closestPointOnPoly(polygon, &position.x, &spot.position.x, nullptr);
    return spot;
}

}  // namespace engine::nav
