#pragma once

#include <string>

#include "shop/rewards/world/reward_item_world.h"

namespace game {

/// A world reward whose reward is carried out by the effect setters of its id in the level. Its state flag stays up
/// while the effect works.
class EffectSetterRewardItemWorld : public RewardItemWorld {
protected:
    engine::Routine EarnRewardRoutine() override;
    void Subscribe() override;
    void UnSubscribe() override;
    void OnEffectChanged(const std::string& id, bool state);

private:
    bool _effectSubscribed = false;
};

}  // namespace game
