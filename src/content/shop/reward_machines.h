#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
}

namespace content {

struct Hud;

/// The cleaning robot offered by the mop floor of either prison.
void AddCleaningRobot(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);
/// The golden washing machine offered in the laundry.
void AddGoldLaundryMachine(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

/// The places that the cleaning robot tours in a room.
void AddCleaningRobotPoints(engine::SceneObject& parent, const std::vector<engine::Vector3>& places);
/// What ends the gold machine's reward in the laundry.
void AddGoldMachineSetter(engine::SceneObject& parent);

}  // namespace content
