#pragma once

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class HealthBar;
class IToggleable;
class PlayerStaminaBar;

/// Marks the owners of a bar that shows one of their stats.
class IStatBar {
public:
    virtual ~IStatBar() = default;
};

class IHealthBar {
public:
    virtual ~IHealthBar() = default;

    engine::Ref<HealthBar> healthBar;

    /// Unless a bar is set, takes the first on or below the object.
    void GetReference(const engine::SceneObject& object);
};

/// A fighter's stamina: each attack spends some, and it comes back with time.
class IStaminaBar {
public:
    virtual ~IStaminaBar() = default;

    int StaminaSpendAmount() const { return _staminaSpendAmount; }
    void SetStaminaSpendAmount(int amount) { _staminaSpendAmount = amount; }
    int MaxStamina() const { return _maxStamina; }
    void SetMaxStamina(int stamina) { _maxStamina = stamina; }
    float CurrentStamina() const { return _currentStamina; }
    void SetCurrentStamina(float stamina) { _currentStamina = stamina; }
    /// Stamina regained in a second.
    float StaminaRecoverMultiplier() const { return _staminaRecoverMultiplier; }
    void SetStaminaRecoverMultiplier(float multiplier) { _staminaRecoverMultiplier = multiplier; }

    bool HasStamina() const { return _currentStamina >= static_cast<float>(_staminaSpendAmount); }
    /// May go below 0: test HasStamina first.
    void ReduceStamina() { _currentStamina -= static_cast<float>(_staminaSpendAmount); }
    /// Regains one frame's worth.
    void Recover();
    void IncreaseCurrentAmount(float value);

private:
    int _staminaSpendAmount = 0;
    int _maxStamina = 0;
    float _currentStamina = 0;
    float _staminaRecoverMultiplier = 0;
};

/// The player's fighting stamina. Its bar is up during a fight and fills as the player tires.
class IPlayerStaminaBar : public IStaminaBar {
public:
    engine::Ref<PlayerStaminaBar> playerStaminaBar;

    void OnEnableEvent(IToggleable& playerBrain, engine::Ref<PlayerStaminaBar> bar);
    void OnDisableEvent(IToggleable& playerBrain);
    /// In every frame of a fight.
    void WhileFightingEvent();
    void OnAttack();
    void SetActivity(bool state);

private:
    void OnToggle(bool state, IToggleable& toggleable);
    void ShowSpentShare();
};

}  // namespace game
