/*
 * Makes the player drop money on entering by night, and again after each interval until he leaves.
 * Night is tested on entry only, so a stay that began by night goes on costing him after dawn.
 */
#include "prison/npc/vision_trigger.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/saving/persist_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void VisionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!PersistManager::Instance()->IsNight()) return;
    _playerBrain = other.GetComponent<PlayerBrain>();
    if (!_playerBrain) return;

    _playerBrain->DropMoney();
    _canSeePlayer = true;
    _intervalCounter = interval;
}

void VisionTrigger::OnFrame() {
    if (!_canSeePlayer) return;
    _intervalCounter -= engine::Time::Delta();
    if (_intervalCounter > 0 || !_playerBrain) return;

    _intervalCounter = interval;
    _playerBrain->DropMoney();
}

// Works at any hour; otherwise leaving after dawn would not stop the drops.
void VisionTrigger::OnTriggerExit(engine::Collider& other) {
    _playerBrain = other.GetComponent<PlayerBrain>();
    if (!_playerBrain) return;

    _canSeePlayer = false;
    _intervalCounter = interval;
}

}  // namespace game
