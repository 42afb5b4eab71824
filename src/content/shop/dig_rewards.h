#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
}

namespace content {

struct DigLevel;
struct Hud;

// The rewards of the tunnel; each id keys a remote record and conditions and its saved counts.
inline constexpr char kMinerMoleRewardId[] = "miner_mole";
inline constexpr char kInfiniteStaminaRewardId[] = "infinite_stamina";
inline constexpr char kGoldPickaxeRewardId[] = "gold_pickaxe";

/// What the HUD's stamina and pickaxe rewards do in a prison: endless stamina and the lent gold pickaxe, each until
/// the next day, with a golden glint on the player while he holds it.
void AddDigRewardSetters(DigLevel& dig);

/// The HUD's offers of endless stamina and the gold pickaxe, at night in the tunnel.
void AddDigHudRewards(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

/// The mole's offer, which pops up beside the player as he digs. The mole itself and its setter are the level's.
void AddMinerMoleReward(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

}  // namespace content
