/*
 * Copies a listener's state into one static flag shared by all instances; disabling the component
 * leaves the flag at its last value.
 */
#include "idle/characters/npc_interaction_state_handler.h"

#include "foundation/states/game_state_listener.h"

namespace game {

void NpcInteractionStateHandler::OnEnable() {
    interactionEnableListener->onStateUpdated.Add(this, &NpcInteractionStateHandler::OnStateUpdated);
}

void NpcInteractionStateHandler::OnDisable() {
    if (interactionEnableListener)
        interactionEnableListener->onStateUpdated.Remove(this, &NpcInteractionStateHandler::OnStateUpdated);
}

}  // namespace game
