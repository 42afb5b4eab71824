/*
 * Plays the player's celebration and marks it as a game state for as long as it lasts. Celebrate,
 * also called when all daily quests are done, starts a routine that waits, shows the effect, plays
 * a random clip and then switches the state on. The end comes from the animation:
 * OnCelebrateComplete resets the layers and switches the state off. The effect has an end of its
 * own, when the reward panel hides.
 */
#include "prison/player/player_celebrate_handler.h"

#include "engine/engine.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "presentation/animation/animation_event_controller.h"
#include "prison/player/player_brain.h"
#include "shop/rewards/quest_reward_controller.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

void PlayerCelebrateHandler::OnStart() {
    eventController->onCelebrateComplete.Add(this, &PlayerCelebrateHandler::OnCelebrateComplete);
    DailyQuestInitializer::OnAllQuestsCompleted.Add(this, &PlayerCelebrateHandler::Celebrate);
    QuestRewardController::OnPanelHide.Add(this, &PlayerCelebrateHandler::OnPanelHide);
}

void PlayerCelebrateHandler::OnDestroy() {
    // The quest and panel events are static and outlive this component, so its handlers must be
    // taken off them here.
    if (eventController) eventController->onCelebrateComplete.RemoveAll(this);
    DailyQuestInitializer::OnAllQuestsCompleted.RemoveAll(this);
    QuestRewardController::OnPanelHide.RemoveAll(this);
}

void PlayerCelebrateHandler::Celebrate() { StartRoutine(CelebrateRoutine()); }

engine::Routine PlayerCelebrateHandler::CelebrateRoutine() {
    co_await engine::Seconds(kStartDelay);
    congratsTarget->SetPosition(GetTransform().Position());
    congratsEffect.SetActivity(true);
    // There must be at least one clip: at() throws on an empty list, before the state is switched
    // on.
    const auto& clip = clips.at(engine::Random::Range(0, static_cast<int>(clips.size())));
    brain->characterAnimator->SetBehavioursAnimation(*clip, AnimationLayer, AccessoryType::None);
    celebrateInvoker->SetActiveState(true);
    OnCelebrationStateChanged.Raise(true);
    engine::tween::Rotate(brain->GetTransform(), engine::kZero, kTurnSeconds);
}

void PlayerCelebrateHandler::OnCelebrateComplete() {
    brain->characterAnimator->ResetAnimationLayers();
    celebrateInvoker->SetActiveState(false);
    OnCelebrationStateChanged.Raise(false);
}

}  // namespace game
