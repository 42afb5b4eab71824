#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class RewardManager;
class SlapFighterContainer;
}  // namespace game

namespace content {

struct Hud;

// The slap ring's rewards; each id keys a remote record and conditions and its saved counts.
inline constexpr char kHandSizeRewardId[] = "hand_size";
inline constexpr char kSlapSpeedRewardId[] = "slap_speed";
/// On the HUD in the prisons by day, while the fighters wait in the yard.
inline constexpr char kFightEnderRewardId[] = "fight_ender";

/// The HUD's offers of bigger and faster slaps in the ring while a match is on, and the one that wins the prisons'
/// yard fight while the fighters wait there.
void AddSlapHudRewards(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

/// What the HUD's slap rewards do: part of the arena, so that each new match's arena comes without them. A big hand
/// rises over the player's fighter with bigger slaps, and a flurry of sparks with faster ones.
void AddSlapRewardSetters(engine::SceneObject& arena, game::SlapFighterContainer& player);

}  // namespace content
