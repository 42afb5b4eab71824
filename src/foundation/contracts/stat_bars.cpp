/*
 * Gives fighters their health and stamina bars. For the player, stamina refills while fighting and
 * drops on attack, and each change is pushed to the bar. OnEnableEvent supplies the bar that the
 * other player methods use, so it has to run before them.
 */
#include "foundation/contracts/stat_bars.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "foundation/bars/health_bar.h"
#include "foundation/bars/stamina_bar.h"
#include "foundation/contracts/toggleable.h"

namespace game {

void IHealthBar::GetReference(const engine::SceneObject& object) {
    // An assigned bar is kept, and the search covers children too.
    if (!healthBar) healthBar = object.GetComponentInChildren<HealthBar>();
}

// Scaled by frame time, so the multiplier is stamina per second: at 2, a frame of 0.5 seconds
// restores 1.
void IStaminaBar::Recover() { IncreaseCurrentAmount(engine::Time::Delta() * _staminaRecoverMultiplier); }

void IStaminaBar::IncreaseCurrentAmount(float value) {
    _currentStamina = std::min(_currentStamina + value, static_cast<float>(_maxStamina));
}

void IPlayerStaminaBar::OnEnableEvent(IToggleable& playerBrain, engine::Ref<PlayerStaminaBar> bar) {
    playerBrain.OnToggle.Add(this, &IPlayerStaminaBar::OnToggle);
    playerStaminaBar = bar;
    SetActivity(false);
    SetCurrentStamina(static_cast<float>(MaxStamina()));
    ShowSpentShare();
}

// Expects the same brain that OnEnableEvent was given, or the subscription stays on the other one.
void IPlayerStaminaBar::OnDisableEvent(IToggleable& playerBrain) {
    playerBrain.OnToggle.Remove(this, &IPlayerStaminaBar::OnToggle);
}

void IPlayerStaminaBar::WhileFightingEvent() {
    Recover();
    ShowSpentShare();
}

void IPlayerStaminaBar::OnAttack() {
    ReduceStamina();
    ShowSpentShare();
}

void IPlayerStaminaBar::SetActivity(bool state) { playerStaminaBar->SetActivity(state); }

void IPlayerStaminaBar::OnToggle(bool state, IToggleable&) {
    SetCurrentStamina(static_cast<float>(MaxStamina()));
    playerStaminaBar->SetFillAmount(CurrentStamina(), static_cast<float>(MaxStamina()));
    SetActivity(state);
}

void IPlayerStaminaBar::ShowSpentShare() {
    // Shows what has been used up, not what is left: 30 of 100 gives |0.3 - 1| = 0.7, and full
    // stamina gives 0.
    playerStaminaBar->SetFillAmount(std::abs(CurrentStamina() / static_cast<float>(MaxStamina()) - 1));
}

}  // namespace game
