#pragma once

#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace game {

class MineTool;
class PlayerBrain;
enum class SceneType;

/// Lends the player the reward's tool until the next day begins, and locks his hands against any other meanwhile.
/// The loan ends too when the level goes or the game quits, so that his own tool is what the record keeps; one that
/// a kill left open is ended at the next start.
class GoldPickaxeSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<PlayerBrain> playerBrain;
    /// The lent tool: one of the player's tool handler's.
    engine::Ref<MineTool> mineTool;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnQuit() override;
    void ApplyEffect(BaseRewardItem& item) override;
    void ClearEffect() override;

private:
    void OnDayChanged(bool isDay);
    void OnSceneWillChange(SceneType);
    void EndLoan();
};

}  // namespace game
