/*
 * Keeps hasPlayer current as the player enters and leaves, setting it before listeners are told.
 */
#include "firstplay/tutorials/guider_to_cell.h"

#include "engine/physics/collider.h"
#include "prison/player/player_brain.h"

namespace game {

void GuiderToCell::Report(const engine::Collider& other, bool isInside) {
    if (!other.GetComponent<PlayerBrain>()) return;
    hasPlayer = isInside;
    OnPlayerStateChanged.Raise();
}

}  // namespace game
