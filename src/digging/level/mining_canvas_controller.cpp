/*
 * Fades the mining screen in and out with the player's mining status. When mining starts while a
 * power-up offer is up, OnMiningStatusChanged leaves the screen alone once, and
 * ShowOnPowerPopup(true) brings it in later; a new day arms this again. The bar component at the
 * end mirrors a listener's state onto its frame.
 */
#include "digging/level/mining_canvas_controller.h"

#include "digging/level/mining_countdown_controller.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/buttons/mining_exit_button.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void MiningCanvasController::Init() {
    miningExitButton->Init();
    staminaFillBar->Init();
    powerFillBar->Init();
    miningCountdownController->Init();
}

void MiningCanvasController::OnEnable() {
    PlayerBrain::OnMiningStatusChanged.Add(this, &MiningCanvasController::OnMiningStatusChanged);
    DayCycleManager::onDayChanged.Add(this, &MiningCanvasController::OnDayChanged);
}

void MiningCanvasController::OnDisable() {
    PlayerBrain::OnMiningStatusChanged.RemoveAll(this);
    DayCycleManager::onDayChanged.RemoveAll(this);
}

void MiningCanvasController::SetCanvasState(bool state, float delay) {
    SetAlphaFade(state, delay);
    canvasAlpha->SetInteractable(state);
    canvasAlpha->SetBlocksTouches(state);
}

void MiningCanvasController::SetAlphaFade(bool state, float delay) {
    constexpr float kFadeDuration = 0.35f;
    // Fades carry the object as their id, so a new one replaces a delayed one that would otherwise
    // set the alpha back.
    engine::tween::Kill(GetObject());
    engine::tween::Fade(*canvasAlpha, state ? 1.0f : 0.0f, kFadeDuration).Delay(delay).Id(GetObject());
}

bool MiningCanvasController::PowerUpEnabled() const {
    return PrisonLevelController::Instance()->upgradePopup->IsAnyActive();
}

void MiningCanvasController::ShowOnPowerPopup(bool state) {
    // Once the player has stopped digging, a closing popup must not bring the screen back.
    if (_currentMiningStatus) SetCanvasState(state, 0);
}

void MiningCanvasController::OnMiningStatusChanged(bool state) {
    // Stored before the early return, since ShowOnPowerPopup reads it when the offer closes.
    _currentMiningStatus = state;
    if (PersistManager::Instance()->IsDigOnBoardingDone() && !_powerUpShowed && state && PowerUpEnabled()) {
        _powerUpShowed = true;
        return;
    }
    SetCanvasState(state, 0);
}

void MiningCanvasController::OnDayChanged(bool day) {
    if (!day) return;
    _currentMiningStatus = false;
    _powerUpShowed = false;
    SetAlphaFade(false, 0);
}

void PowerCapsuleBar::OnEnable() {
    // Subscribed first, so that a state raised by ForceLoadActivity is not missed.
    activityListener->onStateUpdated.Add(this, &PowerCapsuleBar::OnStateUpdated);
    activityListener->ForceLoadActivity();
}

void PowerCapsuleBar::OnDisable() {
    if (activityListener) activityListener->onStateUpdated.RemoveAll(this);
}

void PowerCapsuleBar::OnStateUpdated(bool state) { parent->SetActive(state); }

}  // namespace game
