/*
 * Turns what enters and leaves two trigger spheres into events, one for prison NPCs and one for
 * the player. Report() stores the character it found before it raises the event, so that listeners
 * can read who it was.
 */
#include "prison/npc/searchers.h"

#include "engine/physics/collider.h"
#include "foundation/states/game_state_listener.h"
#include "prison/npc/prison_level_brain.h"
#include "prison/player/player_brain.h"

namespace game {

void CharacterSearcher::SetAreaRadius(float radius) { searchArea->SetRadius(radius); }

void CharacterSearcher::Report(const engine::Collider& other, bool isNear) {
    // Overwritten on each report, so it is null after a collider that has no PrisonLevelBrain.
    prisonLevelBrain = other.GetComponent<PrisonLevelBrain>();
    if (prisonLevelBrain && !prisonLevelBrain->InteractDisabled()) OnBrainStateChanged.Raise(isNear);
}

void PlayerSearcher::OnEnable() { gameStateListener->onStateUpdated.Add(this, &PlayerSearcher::OnStateUpdated); }
void PlayerSearcher::OnDisable() { gameStateListener->onStateUpdated.Remove(this, &PlayerSearcher::OnStateUpdated); }

void PlayerSearcher::SetAreaRadius(float radius) { searchArea->SetRadius(radius); }
void PlayerSearcher::SetActiveState(bool state) { searchArea->SetEnabled(!state); }

void PlayerSearcher::Report(const engine::Collider& other, bool isNear) {
    const auto player = other.GetComponent<PlayerBrain>();
    // Other colliders leave the last player in place.
    if (!player) return;
    playerBrain = player;
    OnPlayerStateChanged.Raise(isNear);
}

}  // namespace game
