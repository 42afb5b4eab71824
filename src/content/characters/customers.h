#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "idle/customers/customer_brain.h"

namespace game {
class CustomerRoad;
class RoadManager;
}  // namespace game

// A room's customer template adds its own kind of brain to the root and has it furnished here.
namespace content {

/// An inmate who walks on the navigation mesh, with request bubbles, and a stack if any currencies are given. The
/// brain's InitProperties is to call GetAppearance.
void FurnishCustomer(game::CustomerBrain& brain, std::vector<std::string_view> carries = {});
/// The same for the roads. The agent is off until the customer leaves them.
void FurnishRoadCustomer(game::CustomerBrain& brain, std::vector<std::string_view> carries = {});

game::RoadManager& AddRoadManager(engine::SceneObject& object, game::QuestType type);

struct RoadPoint {
    engine::Vector3 position;
    /// Customers halt here until they are served.
    bool stops = false;
};

/// A road on a child of the manager, through points in the manager's space. It is the last until another follows it.
game::CustomerRoad& AddRoad(game::RoadManager& manager, std::string name, const std::vector<RoadPoint>& points);
/// The second road begins where the first ends.
void Connect(game::CustomerRoad& from, game::CustomerRoad& to);
void SpawnOn(game::CustomerRoad& road, engine::Template& customer, float minInterval, float maxInterval);

}  // namespace content
