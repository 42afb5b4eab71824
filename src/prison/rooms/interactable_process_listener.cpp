/*
 * Copies the listener's state to isDisabled on each listed spot, so true closes the spots and
 * false opens them. The spots change on updates alone, and keep their last value after OnDisable.
 */
#include "prison/rooms/interactable_process_listener.h"

#include "foundation/states/game_state_listener.h"
#include "prison/npc/prison_interactable_object.h"

namespace game {

void InteractableProcessListener::OnEnable() {
    processLister->onStateUpdated.Add(this, &InteractableProcessListener::OnStateUpdated);
}

void InteractableProcessListener::OnDisable() {
    if (processLister) processLister->onStateUpdated.RemoveAll(this);
}

void InteractableProcessListener::OnStateUpdated(bool state) {
    for (const auto& spot : interactableObjects) spot->isDisabled = state;
}

}  // namespace game
