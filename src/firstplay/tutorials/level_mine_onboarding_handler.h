#pragma once

#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class IdleStack;
class ResourceHitController;

/// The player's first time in the quest mine: arrows to the rocks until the first hit, then to the cart once the
/// carried stack is full, and done when the first item leaves it.
class LevelMineOnboardingHandler : public OnboardingBaseHandler {
public:
    // Authored.
    /// The player's carried stack; it must be able to fill up, or the cart is never shown.
    engine::Ref<IdleStack> stacker;
    /// The player's reach in this level.
    engine::Ref<ResourceHitController> resourceHitController;
    IdleShowGroup blockShow;
    IdleShowGroup cartShow;

    bool IsEnabled() override;
    void OnTutorialFinished() override;

    /// The first hit: the rock arrows go.
    void OnHit();
    /// Shows the cart once the stack is full.
    void TryShowCart();
    void OnItemRemoved();

protected:
    void OnTutorialStart() override;
    std::string DataKey() const override { return "quest_mine_boarding"; }
    void RemoveListeners() override;

private:
    using Self = LevelMineOnboardingHandler;
};

}  // namespace game
