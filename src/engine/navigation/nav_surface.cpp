/*
 * Builds a mesh from gathered geometry and offers it to the world's shared meshes while the
 * surface is enabled.
 */
#include "engine/navigation/nav_surface.h"

#include <utility>

#include "engine/navigation/internal/meshes.h"
#include "engine/world/world.h"

namespace engine {

// Ahead of the agents, which look for a mesh as they are enabled.
NavSurface::NavSurface() { executionOrder = kEngineOrder - 1; }

void NavSurface::BuildNavmesh() {
    nav::Meshes& meshes = World::Get<nav::Meshes>();
    const nav::Geometry geometry = nav::Geometry::Gather(*this);
    auto mesh = std::make_shared<nav::Mesh>(geometry, nav::Grid::Around(geometry, agentType, cellSize),
                                            meshes.AgentType(agentType.name));
    meshes.Remove(std::exchange(_mesh, mesh));
    // A mesh built while disabled just waits in _mesh until OnEnable adds it.
    if (IsActiveAndEnabled()) meshes.Add(_mesh);
}

void NavSurface::OnEnable() {
    // The mesh outlives disabling, so enabling again reuses it without gathering geometry.
    if (!_mesh) return BuildNavmesh();
    World::Get<nav::Meshes>().Add(_mesh);
}

void NavSurface::OnDisable() { World::Get<nav::Meshes>().Remove(_mesh); }

}  // namespace engine
