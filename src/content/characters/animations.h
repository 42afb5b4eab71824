#pragma once

namespace game {
class AnimationWeightController;
class BehaviourAnimationsAsset;
}  // namespace game

namespace content {

/// The layers that each animation key raises.
game::AnimationWeightController& AnimationWeights();

/// A record for every behaviour type. Those of the cells and the yard end by themselves, since nothing else would make
/// an inmate or a guard move on; those of patients, diners and extras loop.
game::BehaviourAnimationsAsset& BehaviourAnimations();

}  // namespace content
