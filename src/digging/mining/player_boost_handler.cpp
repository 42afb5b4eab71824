/*
 * Holds one multiplier per stat and has the player's stats worked out again whenever one changes.
 * A purchase in the popup arrives through a static event and overwrites a multiplier, and daybreak
 * puts all three back to 1. Both paths end in LoadData, which must run after the write.
 */
#include "digging/mining/player_boost_handler.h"

#include "digging/mining/mine_controller.h"
#include "digging/mining/power_up_popup.h"
#include "idle/economy/upgrade_types.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void PlayerBoostHandler::OnEnable() {
    PowerUpPopup::OnTemporaryUpgradeBought.Add(this, &PlayerBoostHandler::OnTemporaryBoostBought);
    DayCycleManager::onDayChanged.Add(this, &PlayerBoostHandler::OnDayChanged);
}

void PlayerBoostHandler::OnDisable() {
    PowerUpPopup::OnTemporaryUpgradeBought.Remove(this, &PlayerBoostHandler::OnTemporaryBoostBought);
    DayCycleManager::onDayChanged.Remove(this, &PlayerBoostHandler::OnDayChanged);
}

void PlayerBoostHandler::GetBoost(CharacterUpgradeType type, float amount) {
    if (type == CharacterUpgradeType::MineSpeed) mineSpeedMultiplier = amount;
    if (type == CharacterUpgradeType::Stamina) staminaMultiplier = amount;
    if (type == CharacterUpgradeType::Power) powerMultiplier = amount;
    LoadData();
}

void PlayerBoostHandler::OnDayChanged(bool isDay) {
    // Nightfall raises the same event with false and leaves the boosts alone.
    if (isDay) ResetValues();
}

void PlayerBoostHandler::ResetValues() {
    mineSpeedMultiplier = staminaMultiplier = powerMultiplier = 1;
    LoadData();
}

void PlayerBoostHandler::LoadData() {
    // Without a controller or stored data only this reload is skipped; the brain still sets up its
    // properties below.
    if (brain->mineController && character->HasPersistData()) {
        brain->mineController->GetPersistData(character->PersistData());
    }
    brain->InitProperties();
}

}  // namespace game
