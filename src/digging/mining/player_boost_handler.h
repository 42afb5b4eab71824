#pragma once

#include "engine/world/component.h"

namespace game {

class CharacterBrainBase;
class PlayerBrain;
enum class CharacterUpgradeType;

/// The multipliers of the power-ups that the player has bought tonight.
class PlayerBoostHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<PlayerBrain> brain;
    engine::Ref<CharacterBrainBase> character;

    float mineSpeedMultiplier = 1;
    float staminaMultiplier = 1;
    float powerMultiplier = 1;

    /// Boosts do not stack: the amount replaces the stat's multiplier.
    void GetBoost(CharacterUpgradeType type, float amount);
    void ResetValues();
    /// Applies the player's stats again.
    void LoadData();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTemporaryBoostBought(CharacterUpgradeType type, float amount) { GetBoost(type, amount); }
    void OnDayChanged(bool isDay);
};

}  // namespace game
