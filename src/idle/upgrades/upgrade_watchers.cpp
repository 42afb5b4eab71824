/*
 * Two components watch lists of upgrades: one updates a marker whenever currency or an upgrade
 * changes, the other activates a game state when no active upgrade is below its maximum. Both load
 * a controller's data before reading its state.
 */
#include "idle/upgrades/upgrade_watchers.h"

#include <algorithm>

#include "foundation/states/game_state_invoker.h"
#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_controller.h"

namespace game {

void UpgradeAvailableChecker::OnEnable() {
    // Brings the marker up to date at once, since changes made while this was disabled were not
    // heard.
    Evaluate();
    for (const auto& upgrade : upgrades) upgrade->onUpgraded.Add(this, &UpgradeAvailableChecker::Evaluate);
    CostManager::OnCurrencyUpdated.Add(this, &UpgradeAvailableChecker::Evaluate);
}

void UpgradeAvailableChecker::OnDisable() {
    for (const auto& upgrade : upgrades) {
        if (upgrade) upgrade->onUpgraded.Remove(this, &UpgradeAvailableChecker::Evaluate);
    }
    CostManager::OnCurrencyUpdated.Remove(this, &UpgradeAvailableChecker::Evaluate);
}

void UpgradeAvailableChecker::Evaluate() {
    buyActivity.SetEnabled(std::ranges::any_of(upgrades, [](const auto& upgrade) {
        upgrade->LoadData();
        return upgrade->GetObject().ActiveSelf() && upgrade->CanBuy();
    }));
}

void UpgradesMaxController::OnEnable() { UpgradeController::OnUpgraded.Add(this, &UpgradesMaxController::TryInvoke); }

void UpgradesMaxController::StopListening() {
    UpgradeController::OnUpgraded.Remove(this, &UpgradesMaxController::TryInvoke);
}

// Inactive upgrades do not count, so a list with no active upgrade also activates the state.
// Listening then ends until the next OnEnable; OnDisable may repeat the removal.
void UpgradesMaxController::TryInvoke() {
    for (const auto& controller : upgradeControllers) {
        if (!controller->GetObject().ActiveSelf()) continue;
        controller->LoadData();
        if (!controller->SaveData().isMax) return;
    }
    gameStateInvoker->SetActiveState(true);
    StopListening();
}

}  // namespace game
