/*
 * Answers path and position queries through the world's shared meshes and keeps no state of its
 * own.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/meshes.h"
#include "engine/world/world.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    // Starts at the second corner, so a path with none or one has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

int Navigation::FindAgentType(std::string_view name) { return World::Get<nav::Meshes>().FindAgentType(name); }

// Area 1 gets the lowest bit, area 3 gives 8 >> 1 = 4, and area 0 gives an empty mask.
uint32_t Navigation::AreaMask(std::string_view name) { return 1u << World::Get<nav::Meshes>().Area(name) >> 1; }

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float radius, NavFilter filter) {
    const std::optional<nav::Location> location = World::Get<nav::Meshes>().Locate(position, radius, filter);
    if (!location) return std::nullopt;
    return location->mesh->Settle(location->spot.position);
}

NavPath Navigation::CalculatePath(Vector3 from, Vector3 to, NavFilter filter) {
    // Only the start is located here; the goal goes to FindPath as given.
    const std::optional<nav::Location> start = World::Get<nav::Meshes>().Locate(from, nav::kReach, filter);
    return start ? start->mesh->FindPath(start->spot, to, filter.areaMask) : NavPath{};
}

}  // namespace engine
