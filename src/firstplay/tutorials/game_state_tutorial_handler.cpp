/*
 * Waits for a listener to report true, then starts an idle show, saves its id as done and destroys
 * the object; an id already saved destroys it at the start.
 */
#include "firstplay/tutorials/game_state_tutorial_handler.h"

#include "firstplay/onboarding/onboarding.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/states/game_state_listener.h"

namespace game {

bool GameStateTutorialHandler::IsQuestShowed() const { return OnBoardingSaveHelper::IsOnboardingSaved(id); }

void GameStateTutorialHandler::OnStart() {
    if (IsQuestShowed()) return engine::Destroy(GetObject());
    gameStateListener->onStateUpdated.Add(this, &GameStateTutorialHandler::OnStateUpdated);
    // Comes after the subscription, so that a state it reports is heard.
    gameStateListener->ForceLoadActivity();
}

void GameStateTutorialHandler::OnStateUpdated(bool state) {
    if (state) ExecuteTasks();
}

void GameStateTutorialHandler::ExecuteTasks() {
    // Dropped first, so a second true cannot start the show again.
    gameStateListener->onStateUpdated.Remove(this, &GameStateTutorialHandler::OnStateUpdated);
    Onboarding::Instance()->StartIdleOnboardingWithDelay(idleShowGroup, delay);
    OnBoardingSaveHelper::SaveOnboarding(id);
    engine::Destroy(GetObject());
}

}  // namespace game
