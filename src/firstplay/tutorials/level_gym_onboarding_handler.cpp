/*
 * Leads a first-time player from the equipment to a machine, driven by two events once a short
 * wait is over. The first item on the carried stack picks the machine to point at. A workout
 * starting on any machine finishes the tutorial, even if nothing was picked up before.
 */
#include "firstplay/tutorials/level_gym_onboarding_handler.h"

#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "quests/gym/gym_work_item.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kShowArrowHeight = 0.5f;

}  // namespace

bool LevelGymOnboardingHandler::IsEnabled() { return !PersistManager::Instance()->IsQuestGymOnboardingDone(); }

void LevelGymOnboardingHandler::OnTutorialStart() { StartRoutine(StartTutorial()); }

engine::Routine LevelGymOnboardingHandler::StartTutorial() {
    co_await engine::Seconds(kStartDelay);
    Onboarding::Instance()->StartIdleOnboarding(producerShow);
    if (stacker) stacker->onItemAdd.Add(this, &Self::OnStackerItemAdd);
    GymWorkItem::OnWorkStateChanged.Add(this, &Self::OnWorkStateChanged);
}

void LevelGymOnboardingHandler::OnStackerItemAdd() {
    // Unsubscribes first, so only the first item picks a target and later pickups leave the arrow
    // where it is.
    stacker->onItemAdd.Remove(this, &Self::OnStackerItemAdd);
    if (stacker->allResItems.empty()) return;
    engine::Ref<engine::Transform> target;
    if (!GetItemTransform(stacker->allResItems.front()->currency, target)) return;
    Onboarding::Instance()->StartIdleOnboarding(target, duration, false, true, kShowArrowHeight, false, {}, {});
}

bool LevelGymOnboardingHandler::ActiveAndHasCurrency(engine::Ref<Currency> currency, const GymWorkItem& item) {
    return item.IsActive() && item.HasCurrency(currency);
}

bool LevelGymOnboardingHandler::GetItemTransform(engine::Ref<Currency> currency,
                                                 engine::Ref<engine::Transform>& target) const {
    // Two passes over the same list. If A and B are both active and take the currency but only B
    // has a request, the first pass skips A and returns B. With no request on either, the second
    // pass returns A.
    for (const bool needsRequest : {true, false}) {
        for (const auto& item : items) {
            if (!item || !ActiveAndHasCurrency(currency, *item) || (needsRequest && !item->HasRequest())) continue;
            target = item->TutorialPoint();
            return true;
        }
    }
    target = nullptr;
    return false;
}

void LevelGymOnboardingHandler::OnWorkStateChanged(bool state) {
    if (state) OnTutorialFinished();
}

void LevelGymOnboardingHandler::OnTutorialFinished() {
    RemoveArrows();
    PersistManager::Instance()->SetIsQuestGymOnboardingDone(true);
    // Without this, the next machine to start a workout would finish the tutorial and send the
    // event again.
    UnsubAll();
    SendCompleteEvent();
    Onboarding::Instance()->HideArrows();
    OnboardingBaseHandler::OnTutorialFinished();
}

void LevelGymOnboardingHandler::GetGymItems() { items = engine::FindComponents<GymWorkItem>(); }

void LevelGymOnboardingHandler::UnsubAll() {
    // The stack goes with the player, and may be gone first when the level closes.
    if (stacker) stacker->onItemAdd.Remove(this, &Self::OnStackerItemAdd);
    GymWorkItem::OnWorkStateChanged.Remove(this, &Self::OnWorkStateChanged);
}

}  // namespace game
