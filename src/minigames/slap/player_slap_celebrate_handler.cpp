/*
 * Starts the celebration and turns the player by the slap data's tween when a fighter other than
 * the player is destroyed. It listens to the static event only while enabled.
 */
#include "minigames/slap/player_slap_celebrate_handler.h"

#include "engine/tween/tween.h"
#include "engine/world/transform.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_manager.h"
#include "prison/player/player_celebrate_handler.h"

namespace game {

const TweenVectorData& PlayerSlapCelebrateHandler::TweenData() {
    return SlapManager::SettingsData().celebrateTweenData;
}

void PlayerSlapCelebrateHandler::OnEnable() {
    SlapFighterContainer::OnSlapFighterDestroyed.Add(this, &PlayerSlapCelebrateHandler::OnFighterDestroyed);
}

void PlayerSlapCelebrateHandler::OnDisable() {
    SlapFighterContainer::OnSlapFighterDestroyed.Remove(this, &PlayerSlapCelebrateHandler::OnFighterDestroyed);
}

void PlayerSlapCelebrateHandler::OnFighterDestroyed(SlapFighterContainer& container) {
    // The player's own defeat comes through the same event and must not be celebrated.
    if (container.IsPlayer()) return;

    PlayerCelebrateHandler::OnCelebrationStateChanged.Raise(true);
    const TweenVectorData& data = TweenData();
    // The turn waits for its own delay, while the celebration state above is raised at once.
    engine::tween::Rotate(*rotateTarget, data.vector, data.duration).Delay(data.delay).Ease(data.ease);
}

}  // namespace game
