/*
 * Guides a new player with two independent components. The exit handler waits for the reward panel
 * to close and then starts an idle onboarding. The work handler picks its hint every frame: the
 * arrow state comes first, then the working hint, which also needs high stamina. The stamina ratio
 * arrives by event and is stored between frames, and a finished station or an earlier finished
 * training ends the guidance.
 */
#include "minigames/daily_training/daily_quest_onboarding.h"

#include "engine/world/scene_object.h"
#include "engine/world/transform.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_listener.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "presentation/widgets/basic_tutorial_hand.h"
#include "shop/rewards/quest_reward_controller.h"

namespace game {

void DailyQuestExitOnBoardingHandler::OnEnable() {
    QuestRewardController::OnPanelHide.Add(this, &DailyQuestExitOnBoardingHandler::OnPanelHide);
}

void DailyQuestExitOnBoardingHandler::OnDisable() {
    QuestRewardController::OnPanelHide.Remove(this, &DailyQuestExitOnBoardingHandler::OnPanelHide);
}

void DailyQuestExitOnBoardingHandler::OnPanelHide() {
    // Only the first close of the panel: later ones find the player on his way already.
    QuestRewardController::OnPanelHide.Remove(this, &DailyQuestExitOnBoardingHandler::OnPanelHide);
    ShowOnboarding();
}

void DailyQuestExitOnBoardingHandler::ShowOnboarding() {
    // Without an onboarding instance the step is skipped, not postponed.
    if (Onboarding::HasInstance()) Onboarding::Instance()->StartIdleOnboarding(idleShowGroup);
}

void DailyQuestWorkOnboardingHandler::OnStart() {
    if (basicTutorialHand) basicTutorialHand->SetActivity(true, false);
}

void DailyQuestWorkOnboardingHandler::OnEnable() {
    DailyQuestStaminaController::OnStaminaRatioChanged.Add(this,
                                                           &DailyQuestWorkOnboardingHandler::OnStaminaRatioChanged);
    DailyQuestItem::OnQuestComplete.Add(this, &DailyQuestWorkOnboardingHandler::OnQuestComplete);
}

void DailyQuestWorkOnboardingHandler::OnDisable() {
    DailyQuestStaminaController::OnStaminaRatioChanged.Remove(this,
                                                              &DailyQuestWorkOnboardingHandler::OnStaminaRatioChanged);
    DailyQuestItem::OnQuestComplete.Remove(this, &DailyQuestWorkOnboardingHandler::OnQuestComplete);
}

void DailyQuestWorkOnboardingHandler::OnQuestComplete() {
    // Kept in addition to the saved count: if the component is enabled again while that count is
    // still 0, OnFrame sees the flag and stops at once.
    _completed = true;
    CompleteOnboarding();
}

// Prefers the live controller's data and falls back to the saved data, so a returning player is
// recognised without a controller too. With neither, the player counts as new.
int DailyQuestWorkOnboardingHandler::CompleteCount() {
    if (DailyQuestController::HasInstance()) return DailyQuestController::Instance()->SaveData().completeCount;
    return PersistManager::HasInstance() ? PersistManager::Instance()->QuestSaveData().completeCount : 0;
}

void DailyQuestWorkOnboardingHandler::OnFrame() {
    // Checked each frame, so guidance also ends when the count only becomes known after the start.
    if (CompleteCount() > 0 || _completed) {
        CompleteOnboarding();
        return;
    }
    if (showArrowListener && showArrowListener->IsStateActive()) {
        // Covers a missing slot, an empty slot and a finished station. The tests must keep this
        // order, as each one relies on the one before.
        const bool absent = !container || !container->Item() || container->Item()->IsCompleted();
        if (absent) {
            SetArrow(false);
            return;
        }
        // Moved before it is shown, so it does not appear at its old place. The point is read
        // again each frame, so the arrow follows if the stand point moves.
        if (arrowObject) arrowObject->GetTransform().SetPosition(container->Item()->ZonePoint());
        SetArrow(true);
        return;
    }
    // The comparison is strict: with a maximum of 100, a stamina of 96 shows the hint and 94 hides
    // it. The ratio starts at 0, so nothing shows before the first stamina event.
    if (playerWorkingListener && playerWorkingListener->IsStateActive() && _staminaRatio > HintStaminaRatio) {
        playerWorkingToggle.SetEnabled(true);
        SetArrow(false);
        return;
    }
    playerWorkingToggle.SetEnabled(false);
}

void DailyQuestWorkOnboardingHandler::SetArrow(bool state) {
    // OnFrame calls this repeatedly, so the object is touched only when its state really changes.
    if (arrowObject && arrowObject->ActiveSelf() != state) arrowObject->SetActive(state);
}

void DailyQuestWorkOnboardingHandler::CompleteOnboarding() {
    playerWorkingToggle.SetEnabled(false);
    SetArrow(false);
    if (basicTutorialHand) basicTutorialHand->SetActivity(false, false);
    // Comes after everything is hidden and ends the checks in OnFrame.
    SetEnabled(false);
}

}  // namespace game
