#pragma once

#include <string>

#include "shop/rewards/effects/reward_item_effect_setter.h"
#include "shop/rewards/world/effect_setter_reward_item_world.h"

namespace game {

class ConverterProp;

/// A reward of an extra, golden washing machine, parked at the level's gold-machine point once claimed.
class GoldLaundryMachineRewardWorld : public EffectSetterRewardItemWorld {
public:
    /// The machine of this reward id has folded away.
    inline static engine::Event<const std::string&> OnMachineRested;

    // Authored.
    engine::Ref<ConverterProp> prop;

protected:
    void OnInitSuccess() override;
    void SetShow(bool state, bool animated) override;
    void OnSceneWillChange(SceneType sceneType) override;
    engine::Routine EarnRewardRoutine() override;
    void OnDestroy() override;

private:
    void OnTaskFinished();

    bool _propSubscribed = false;
};

/// Keeps the gold machine's reward flag up from its claim until the machine folds away.
class GoldMachineEffectSetter : public RewardItemEffectSetter {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyEffect(BaseRewardItem& item) override;

private:
    void OnMachineRested(const std::string& id);
};

}  // namespace game
