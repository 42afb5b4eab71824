#pragma once

#include "presentation/effects/effects_container.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

class ResourceContainer;

/// Grows a quarry rock back at once, glowing until it is broken again.
class MineContainerEffectSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<ResourceContainer> resourceContainer;
    /// The glow of a rock grown back for the reward.
    EffectsContainer effects;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;

private:
    void OnRockDestroyed();

    bool _listening = false;
};

}  // namespace game
