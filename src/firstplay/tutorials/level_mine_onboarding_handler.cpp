/*
 * Moves through three events: a hit, a full stack and an item leaving it. The hit only clears the
 * arrows, while the other two form a chain in which TryShowCart sets up the listener that ends the
 * tutorial.
 */
#include "firstplay/tutorials/level_mine_onboarding_handler.h"

#include "firstplay/onboarding/onboarding.h"
#include "foundation/saving/persist_manager.h"
#include "idle/stacks/idle_stack.h"
#include "quests/quest_mine/resource_hit_controller.h"

namespace game {

bool LevelMineOnboardingHandler::IsEnabled() { return !PersistManager::Instance()->IsQuestMineOnboardingDone(); }

void LevelMineOnboardingHandler::OnTutorialStart() {
    Onboarding::Instance()->StartIdleOnboarding(blockShow);
    resourceHitController->onHit.Add(this, &Self::OnHit);
    stacker->onItemAdd.Add(this, &Self::TryShowCart);
}

void LevelMineOnboardingHandler::OnHit() {
    // Only the first hit is heard, because a later one would clear the cart arrows.
    resourceHitController->onHit.Remove(this, &Self::OnHit);
    RemoveArrows();
}

void LevelMineOnboardingHandler::TryShowCart() {
    // With room for five items, the first four additions return here and the fifth shows the cart.
    if (stacker->CurrentStackState() != StackStates::Full) return;
    stacker->onItemAdd.Remove(this, &Self::TryShowCart);
    // Added only now, so items that leave before the stack was full do not end the tutorial.
    stacker->onItemRemove.Add(this, &Self::OnItemRemoved);
    Onboarding::Instance()->StartIdleOnboarding(cartShow);
}

void LevelMineOnboardingHandler::OnItemRemoved() { OnTutorialFinished(); }

void LevelMineOnboardingHandler::OnTutorialFinished() {
    RemoveArrows();
    RemoveListeners();
    PersistManager::Instance()->SetIsQuestMineOnboardingDone(true);
    SendCompleteEvent();
    OnboardingBaseHandler::OnTutorialFinished();
}

void LevelMineOnboardingHandler::RemoveListeners() {
    if (stacker) {
        stacker->onItemAdd.Remove(this, &Self::TryShowCart);
        stacker->onItemRemove.Remove(this, &Self::OnItemRemoved);
    }
    // A tutorial that ends before the first hit would otherwise hide later arrows at that hit.
    if (resourceHitController) resourceHitController->onHit.Remove(this, &Self::OnHit);
}

}  // namespace game
