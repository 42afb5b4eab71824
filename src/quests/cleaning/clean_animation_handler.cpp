/*
 * Passes the cleaner's state changes on to the character's animation and the effects, which follow
 * the same flag; it subscribes once, at start.
 */
#include "quests/cleaning/clean_animation_handler.h"

#include "idle/characters/character_animator.h"
#include "quests/cleaning/table_cleaner.h"

namespace game {

void CleanAnimationHandler::OnStart() {
    if (cleaner) cleaner->onStateChange.Add(this, &CleanAnimationHandler::OnStateChange);
}

void CleanAnimationHandler::OnStateChange(bool state) {
    if (characterAnimator) characterAnimator->SetTableCleanState(state);
    effectsContainer.SetActivity(state);
}

}  // namespace game
