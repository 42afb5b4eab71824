/*
 * Switches the player's crawl, its effects and its game state together, and runs the end of the
 * pipe. Reaching the trigger area raises OnPipelineCompleted and blocks movement; when the map
 * selector is about to hide, the player is snapped to the exit.
 */
#include "prison/player/crawling_handler.h"

#include "digging/level/map_selector.h"
#include "engine/engine.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/effects/particle_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void CrawlingHandler::OnEnable() {
    // Kept so that OnDisable() unsubscribes from the same controller without going through the
    // brain.
    _clipEvents = brain->characterAnimator->animationEventController;
    _clipEvents->onCrawlHandTrigger.Add(this, &CrawlingHandler::OnCrawlHand);
    MapSelector::OnWillHide.Add(this, &CrawlingHandler::OnWillHide);
    PlayerBrain::OnPlayerReset.Add(this, &CrawlingHandler::OnPlayerReset);
}

void CrawlingHandler::OnDisable() {
    if (_clipEvents) _clipEvents->onCrawlHandTrigger.Remove(this, &CrawlingHandler::OnCrawlHand);
    MapSelector::OnWillHide.Remove(this, &CrawlingHandler::OnWillHide);
    PlayerBrain::OnPlayerReset.Remove(this, &CrawlingHandler::OnPlayerReset);
}

void CrawlingHandler::ChangeAction(bool state, bool) {
    brain->SetCrawling(state, crawlSpeed);
    crawlEffects.SetActivity(state);
    crawlingInvoker->SetActiveState(state);
}

void CrawlingHandler::OnCrawlHand(engine::Vector3 point) {
    ParticleManager::Instance()->SpawnParticle("crawl_hand", point);
}

void CrawlingHandler::OnInteractionDenied(CrawlArea& item) {
    // Leaving the area is denied too, and the player is carried out of it: the pipe must end only once.
    if (item.ID() == TriggerId && !std::exchange(_isCompleted, true)) InvokePipelineComplete();
}

void CrawlingHandler::InvokePipelineComplete() {
    OnPipelineCompleted.Raise();
    // Set after the listeners have run, so that one which releases the player's movement does not
    // undo it.
    brain->movementDisabled = true;
}

void CrawlingHandler::OnWillHide() {
    // One exit is enough, so the handler takes itself off before it moves the player.
    MapSelector::OnWillHide.Remove(this, &CrawlingHandler::OnWillHide);
    AnimatePlayer();
}

void CrawlingHandler::AnimatePlayer() {
    const CustomSettings& settings = GameSettings::Current()->customSettings;
    // Position and rotation come from two different transforms. There is no jump and no delay, and
    // movement is disabled while the snap is animated.
    brain->Snap(snapPoint->Position(), rotatePoint->EulerAngles(), settings.TransitionDuration(),
                settings.rotateDuration, 0, 0, 0, engine::Ease::Linear, true, true);
    brain->animateOnDisabled = true;
}

}  // namespace game
