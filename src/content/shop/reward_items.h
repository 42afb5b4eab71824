#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
}

namespace content {

struct Hud;

/// The crate of potions that turns up in the infirmary.
void AddPotionCrate(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);
/// The starter bundle, offered on a reward point in the infirmary until it is bought.
void AddBundleGift(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);
/// The camera flies to the first crate and the first gift that a player meets.
void AddRewardCameraShows(engine::SceneObject& rewards);

}  // namespace content
