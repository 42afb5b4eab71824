#pragma once

#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

/// Brings the mole to where its offer was taken. The offer's working flag sets it to work; nothing here ends that.
class MinerMoleEffectSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<engine::Transform> target;

protected:
    void ApplyEffect(BaseRewardItem& item) override;
};

}  // namespace game
