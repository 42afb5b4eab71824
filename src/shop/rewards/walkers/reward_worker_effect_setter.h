#pragma once

#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

/// A claim brings the room's reward worker to where the reward stood. What switches the worker on is the reward's
/// working flag; this only places it.
class RewardWorkerEffectSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<engine::Transform> target;

protected:
    void ApplyEffect(BaseRewardItem& item) override;
};

}  // namespace game
