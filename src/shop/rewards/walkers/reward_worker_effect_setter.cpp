/*
 * Moves the authored target to the claimed reward's position; without a target a claim moves
 * nothing.
 */
#include "shop/rewards/walkers/reward_worker_effect_setter.h"

#include "engine/world/transform.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

void RewardWorkerEffectSetter::ApplyEffect(BaseRewardItem& item) {
    if (target) target->SetPosition(item.GetTransform().Position());
}

}  // namespace game
