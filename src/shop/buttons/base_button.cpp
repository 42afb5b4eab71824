/*
 * Switches a button's referenced object on or off by what its state listener answers, and repeats
 * this for a container's buttons at each game state change. OnEnable forces the listener;
 * UpdateState lifts that before asking for the state.
 */
#include "shop/buttons/base_button.h"

#include "engine/world/scene_object.h"
#include "foundation/states/game_state_manager.h"
#include "foundation/states/remote_game_state_listener.h"

namespace game {

void BaseButton::OnEnable() {
    refs->gameStateListener->ForceLoadActivity();
    Subscribe();
}

void BaseButton::UpdateState() {
    refs->gameStateListener->UnForceLoadActivity();
    SetActivity(refs->gameStateListener->IsStateActive());
}

void BaseButton::LoadBothListeners() {
    refs->gameStateListener->UnForceLoadActivity();
    refs->gameStateListenerRemote->UnForceLoadActivity();
    SetActivity(refs->gameStateListener->IsStateActive() && refs->gameStateListenerRemote->IsStateActive());
}

void BaseButton::SetActivity(bool state) { refs->reference->SetActive(state); }

void BaseButton::DestroyThis() {
    engine::Destroy(*refs->reference);
    engine::Destroy(*this);
}

void BaseButtonContainer::OnEnable() {
    // Refreshing at once catches up on changes raised while the container was disabled and not
    // subscribed.
    UpdateStates();
    GameStateManager::OnStateChanged.Add(this, &BaseButtonContainer::UpdateStates);
}

void BaseButtonContainer::OnDisable() { GameStateManager::OnStateChanged.RemoveAll(this); }

void BaseButtonContainer::UpdateStates() {
    for (const engine::Ref<BaseButton>& button : iapShopButtons) {
        // A listed button may have removed itself through DestroyThis, so empty refs are skipped.
        if (button) button->UpdateState();
    }
}

}  // namespace game
