/*
 * Gives navigation tests their shared level parts, from a plain box to two rooms with a door, and
 * helpers that bake a surface and send an agent to a goal. Geometry is built from Box, and a test
 * places it before calling Bake. Surfaces, agents and obstacles go through Spawn of the base
 * fixture.
 */
#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace support {

class NavTest : public WorldTest {
protected:
    using Vector3 = engine::Vector3;

    // The object stays inactive until its pose and collider are set. The size is applied as the
    // transform's scale, not as the collider's own size.
    static engine::SceneObject& Box(Vector3 center, Vector3 size, Vector3 angles = engine::kZero) {
        engine::SceneObject& box = engine::SceneObject::Create("Box", false);
        box.GetTransform().SetLocalPose(center, engine::Euler(angles), size);
        box.AddComponent<engine::BoxCollider>();
        box.SetActive(true);
        return box;
    }

    // The height is that of the walkable top, so the centre lies half a unit lower.
    static engine::SceneObject& Floor(float height = 0) { return Box({0, height - 0.5f, 0}, {24, 1, 24}); }

    /// A floor split along z = 0 by a wall, with a doorway 1.4 wide at x = 0.
    static void TwoRooms() {
        Floor();
        // Spans x = -12 to -0.7, from the floor's edge to the doorway.
        Box({-6.35f, 1.5f, 0}, {11.3f, 3, 0.3f});
        Box({6.35f, 1.5f, 0}, {11.3f, 3, 0.3f});
    }

    engine::NavSurface& Bake() { return Spawn<engine::NavSurface>(); }

    engine::NavAgent& AgentAt(Vector3 position) {
        return Spawn<engine::NavAgent>([&](engine::NavAgent& agent) { agent.GetTransform().SetPosition(position); });
    }

    // The size fills the doorway of TwoRooms while the door stands at the origin.
    engine::NavObstacle& Door(std::string area = engine::kNotWalkableArea) {
        return Spawn<engine::NavObstacle>([&](engine::NavObstacle& door) {
            door.center = {0, 1, 0};
            door.size = {1.4f, 2, 0.2f};
            door.area = area;
        });
    }

    static Vector3 At(const engine::Component& component) { return component.GetTransform().Position(); }

    // A path can also end without the goal being reached, so the distance is checked after the
    // path is gone.
    [[nodiscard]] bool Arrives(engine::NavAgent& agent, Vector3 goal, float seconds = 15) {
        return agent.SetDestination(goal) && RunUntil([&] { return !agent.HasPath(); }, seconds) &&
               engine::Distance(At(agent), goal) < 0.02f;
    }
};

}  // namespace support
