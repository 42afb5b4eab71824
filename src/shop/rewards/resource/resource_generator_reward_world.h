#pragma once

#include <string>

#include "shop/rewards/world/reward_item_world.h"

namespace game {

class ResourceGenerator;
class ResourceItem;

/// A timed reward of carried items, sent one after another onto the player's stack. It offers its truncated value of
/// each of its generator's items, and does not show while that is below one.
class ResourceGeneratorRewardWorld : public RewardItemWorld {
public:
    /// How long the whole batch takes, however many items it holds.
    static constexpr float kSendDuration = 0.5f;
    /// Items of each kind that one claim sends at most, whatever the remote value: each is an object on the stack.
    static constexpr int kMaxAmount = 100;

    /// True as the sending starts, false as it ends.
    inline static engine::Event<bool> EarnStateChanged;

    // Authored.
    engine::Ref<ResourceGenerator> generator;
    /// When set, the items it sends come without their "dynamite" part.
    std::string enabledId;

    /// How many of each item a claim sends: the value, truncated and held to kMaxAmount.
    int Amount() const;
    bool CanShow() override;

protected:
    engine::Routine EarnRewardRoutine() override;
    void OnSceneWillChange(SceneType sceneType) override;

private:
    void OnItemCreated(ResourceItem& item);
};

/// Gold food for the canteen's diners.
class GoldFoodRewardWorld : public ResourceGeneratorRewardWorld {};
/// Potions that heal an infirmary patient at once.
class InfirmaryPotionRewardWorld : public ResourceGeneratorRewardWorld {};
/// Dynamite for the mine.
class MineDynamiteRewardWorld : public ResourceGeneratorRewardWorld {};

}  // namespace game
