/*
 * Eases the player's z towards a fixed plane each frame while the activity is on, the player is
 * off the ladder and low enough.
 */
#include "digging/mining/player_mine_area_position_handler.h"

#include "engine/core/time.h"
#include "engine/world/transform.h"
#include "foundation/states/game_state_listener.h"
#include "prison/player/player_brain.h"

namespace game {

void PlayerMineAreaPositionHandler::OnFrame() {
    if (!activityListener->IsStateActive() || brain->InLadder()) return;
    if (brain->GetTransform().Position().y <= maxY) LoadZ();
}

void PlayerMineAreaPositionHandler::LoadZ() {
    engine::Vector3 position = brain->GetTransform().Position();
    if (position.z == targetZ) return;
    // At a speed of 50, a frame of 0.01 s closes half of the remaining gap.
    position.z = engine::Lerp(position.z, targetZ, engine::Time::Delta() * lerpSpeed);
    brain->GetTransform().SetPosition(position);
}

}  // namespace game
