/*
 * Registers the obstacle with the world's shared meshes while enabled, and withdraws it when
 * disabled.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/internal/meshes.h"
#include "engine/world/world.h"

namespace engine {

void NavObstacle::OnEnable() { World::Get<nav::Meshes>().Add(*this); }

void NavObstacle::OnDisable() { World::Get<nav::Meshes>().Remove(*this); }

}  // namespace engine
