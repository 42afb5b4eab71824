/*
 * Holds what the navigation of a world shares: meshes, obstacles and the numbers behind names.
 * Adding, removing or moving an obstacle only raises _needsCarving; the work waits for Update,
 * which passes the boxes to the meshes and raises _revision for those that changed. Locate calls
 * Update first, so its spots refer to current polygons.
 */
#include "engine/navigation/internal/meshes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/navigation/nav_obstacle.h"

namespace engine::nav {
namespace {

// Areas 1 to 16 fill the 16 bits of a polygon's flags. Number 17 would need a bit that is not
// there.
constexpr int kMostAreas = 16;
/// An obstacle that has moved less than this is not carved again.
constexpr float kCarveTolerance = 0.05f;

// For a new name, the index found is the old size, which is where the name then lands. Names are
// not removed, so numbers stay valid.
int NumberOf(std::vector<std::string>& names, std::string_view name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

bool IsMuchTheSame(const AreaBox& a, const AreaBox& b) {
    // Roughly how far a corner swings: a turn of 0.02 radians on a half diagonal of 5 moves it by
    // 0.1, enough to carve again.
    const float turn = Distance(a.right, b.right) * Length(a.halfSize);
    return a.area == b.area && Distance(a.center, b.center) + Distance(a.halfSize, b.halfSize) + turn < kCarveTolerance;
}

}  // namespace

int Meshes::AgentType(std::string_view name) { return NumberOf(_agentTypes, name); }

int Meshes::FindAgentType(std::string_view name) const {
    const auto found = std::ranges::find(_agentTypes, name);
    return found == _agentTypes.end() ? kNoAgentType : static_cast<int>(found - _agentTypes.begin());
}

AreaId Meshes::Area(std::string_view name) {
    const int id = NumberOf(_areas, name);
    if (id > kMostAreas) throw std::length_error("There is no room for the navigation area " + std::string(name));
    return static_cast<AreaId>(id);
}

void Meshes::Add(std::shared_ptr<Mesh> mesh) {
    _meshes.push_back(std::move(mesh));
    // The new mesh has not been given the present obstacles yet.
    _needsCarving = true;
    ++_revision;
}

void Meshes::Remove(const std::shared_ptr<Mesh>& mesh) {
    if (std::erase(_meshes, mesh) > 0) ++_revision;
}

void Meshes::Add(const NavObstacle& obstacle) {
    // The component's address is kept and read again in Run, so the obstacle must be removed
    // before it is destroyed.
    _obstacles.push_back({&obstacle, BoxOf(obstacle)});
    _needsCarving = true;
}

void Meshes::Remove(const NavObstacle& obstacle) {
    std::erase_if(_obstacles, [&](const Obstacle& known) { return known.component == &obstacle; });
    _needsCarving = true;
}

int Meshes::Update() {
    if (!std::exchange(_needsCarving, false)) return _revision;
    std::vector<AreaBox> boxes;
    for (const Obstacle& obstacle : _obstacles) boxes.push_back(obstacle.box);
    for (const auto& mesh : _meshes) {
        if (mesh->SetObstacles(boxes)) ++_revision;
    }
    return _revision;
}

std::optional<Location> Meshes::Locate(Vector3 position, float radius, NavFilter filter) {
    Update();
    std::optional<Location> nearest;
    for (const auto& mesh : _meshes) {
        if (mesh->AgentType() != filter.agentType) continue;
        const std::optional<Spot> spot = mesh->Nearest(position, radius, filter.areaMask);
        if (!spot) continue;
        nearest = {mesh, *spot};
        // Later meshes must match or beat this: after a find at 1.2, the next is searched within
        // 1.2.
        radius = Distance(mesh->Settle(spot->position), position);
    }
    return nearest;
}

void Meshes::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    for (Obstacle& obstacle : _obstacles) {
        const AreaBox box = BoxOf(*obstacle.component);
        // Compared with the box as carved, not as last seen, so slow drift adds up: at 0.02 a run,
        // the third run carves.
        if (IsMuchTheSame(box, obstacle.box)) continue;
        obstacle.box = box;
        _needsCarving = true;
    }
}

AreaBox Meshes::BoxOf(const NavObstacle& obstacle) {
    return AreaBox::Of(obstacle.GetTransform(), obstacle.center, obstacle.size, Area(obstacle.area));
}

}  // namespace engine::nav
