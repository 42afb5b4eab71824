#pragma once

#include "engine/render/mesh.h"

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
}

namespace content {

struct Hud;

// The ids of the quarry's rewards, which key their records, conditions, flags and setters.
inline constexpr char kMineToolRewardId[] = "mine_tool";
inline constexpr char kMineRockRewardId[] = "mine_rock";

/// The quarry reward's pick, as a hand holds it.
engine::MeshPtr RewardPickMesh();
/// A big gold pick on a reward point in the quarry: while the player holds it his hits break rocks faster, until the
/// quarry's quest is done.
void AddMineToolReward(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);
/// A glowing chunk of ore before a broken rock: it grows the rock back at once, shining until it is broken again.
void AddMineRockReward(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

}  // namespace content
