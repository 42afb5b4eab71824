#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
}

namespace content {

struct Hud;

/// A box of dynamite in the quest mine: its sticks fly onto the player's stack, for the rocks' slots.
void AddDynamiteBox(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);
/// A tray of gold meals in the canteen: they fly onto the player's stack, for the soup counter.
void AddGoldFoodTray(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

}  // namespace content
