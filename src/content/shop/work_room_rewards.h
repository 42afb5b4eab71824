#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
}

namespace content {

struct Hud;

/// The boosts of the work rooms: fast laundry machines, self-cleaning canteen tables and a wider mop on the HUD, and
/// big gloves on the reward points of the laundry and the canteen.
void AddWorkRoomRewards(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

}  // namespace content
