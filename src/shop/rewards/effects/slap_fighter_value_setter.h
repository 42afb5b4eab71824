#pragma once

#include "presentation/effects/effects_container.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace engine {
class SceneObject;
}

namespace game {

class SlapFighterContainer;

/// Strengthens the player's fighter in the arena it belongs to, until the arena is rebuilt for a new match.
class SlapFighterValueSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<SlapFighterContainer> fighterContainer;
    float slapSpeedModifier = 1.65f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyEffect(BaseRewardItem& item) override;

private:
    void OnResetCalled();
};

/// Bigger slaps: the damage multiplier becomes the reward's value, and a big hand shows.
class HandSizeEffectSetter : public SlapFighterValueSetter {
public:
    // Authored.
    engine::Ref<engine::SceneObject> go;

protected:
    void ApplyEffect(BaseRewardItem& item) override;
};

/// Faster slaps, with an effect of its own.
class SlapSpeedValueSetter : public SlapFighterValueSetter {
public:
    // Authored.
    EffectsContainer activityEffect;

protected:
    void ApplyEffect(BaseRewardItem& item) override;
};

}  // namespace game
