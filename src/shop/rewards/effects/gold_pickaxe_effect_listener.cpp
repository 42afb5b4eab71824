/*
 * Switches the activity pack on and off with a game state listener's condition while this
 * component is enabled.
 */
#include "shop/rewards/effects/gold_pickaxe_effect_listener.h"

#include "foundation/states/game_state_listener.h"

namespace game {

void GoldPickaxeEffectListener::OnEnable() {
    if (!gameStateListener) return;
    gameStateListener->onStateUpdated.Add(this, &GoldPickaxeEffectListener::OnStateUpdated);
    // The event tells only of later changes, so the present state is applied by hand on enabling.
    OnStateUpdated(gameStateListener->IsStateActive());
}

void GoldPickaxeEffectListener::OnDisable() {
    if (gameStateListener) gameStateListener->onStateUpdated.Remove(this, &GoldPickaxeEffectListener::OnStateUpdated);
}

void GoldPickaxeEffectListener::OnStateUpdated(bool state) { activityPack.SetEnabled(state); }

}  // namespace game
