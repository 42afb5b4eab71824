/*
 * Switches a collider along with the player's mining status. It listens only while enabled, so a
 * change that comes while it is disabled is missed.
 */
#include "digging/blocks/mine_area_blocker.h"

#include "engine/physics/collider.h"
#include "prison/player/player_brain.h"

namespace game {

void MineAreaBlocker::OnEnable() { PlayerBrain::OnMiningStatusChanged.Add(this, &MineAreaBlocker::SetSolid); }
void MineAreaBlocker::OnDisable() { PlayerBrain::OnMiningStatusChanged.Remove(this, &MineAreaBlocker::SetSolid); }
void MineAreaBlocker::SetSolid(bool state) { col->SetEnabled(state); }

}  // namespace game
