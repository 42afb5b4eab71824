#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class AppearanceAttributeGroup;
class GangCharacterData;
class RewardManager;
}  // namespace game

namespace content {

struct Hud;

// The ids of the rewards that walk in.
inline constexpr char kVipPatientRewardId[] = "vip_patient";
inline constexpr char kRewardWorkerId[] = "reward_worker";

/// The reward VIP's look: a gold robe, a crown and dark glasses, unlike any other patient.
game::AppearanceAttributeGroup& RewardVipLook();

/// The hired hand of a reward: a worker in a teal apron and a yellow cap, who works as a gang member does.
game::GangCharacterData& RewardWorkerMember();

/// A VIP patient who walks into the infirmary and waits to be let in: claimed, he takes the next bed and pays the
/// reward's value times over.
void AddVipPatientReward(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);
/// A worker who walks into the laundry and offers a hand: claimed, he washes and irons there until the player leaves.
void AddWorkerReward(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud);

}  // namespace content
