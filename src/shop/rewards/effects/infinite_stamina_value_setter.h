#pragma once

#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

class PlayerBrain;

/// Digging takes no stamina until the next day begins.
class InfiniteStaminaValueSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<PlayerBrain> playerBrain;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;

private:
    void OnDayChanged(bool isDay);
    void SetInfinite(bool state);
};

}  // namespace game
