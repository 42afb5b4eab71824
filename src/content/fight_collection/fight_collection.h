#pragma once

namespace engine {
class Scene;
}

namespace content {

struct DigLevel;
struct Hud;

/// The fighters' collection that runs in the prisons by day: its rules, the group of fighters and its screens.
/// Resident, after the HUD and before any level.
void AddFightCollection(engine::Scene& scene, const Hud& hud);

/// A prison's collection point in the yard, the fighters' paths to it, and the player's kick and punch.
void AddFightCollectionPoint(DigLevel& dig);

}  // namespace content
