/*
 * Loads one upgrade's ladder and saved state, sells its next level, and keeps controllers of the
 * same upgrade in step. UpgradeManager holds the shared state, and each controller works on copies
 * of it. A purchase goes from Upgrade through CostManager to ForceUpgrade, which stores the new
 * state before raising the events. LoadData must have run before a controller's level or price is
 * read.
 */
#include "idle/upgrades/upgrade_controller.h"

#include <algorithm>

#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_manager.h"

namespace game {

void UpgradeController::OnCreate() {
    LoadData();
    OnUpgraded.Add(this, &UpgradeController::OnAnyUpgraded);
}

void UpgradeController::OnDestroy() { OnUpgraded.Remove(this, &UpgradeController::OnAnyUpgraded); }

void UpgradeController::OnAnyUpgraded(UpgradeController& upgraded) {
    // The sender already holds the new state, and a controller that has not loaded will read it in
    // LoadData.
    if (&upgraded == this || !_initialized) return;
    if (!BaseIdContainer::IsContainerEqual(upgradeData->baseIdContainer, upgraded.upgradeData->baseIdContainer)) return;
    ReloadSaveData();
}

void UpgradeController::ReloadSaveData() {
    _saveData = UpgradeManager::Instance()->GetUpgradeSaveData(upgradeData->baseIdContainer);
}

void UpgradeController::LoadData() {
    if (_initialized) return;
    const UpgradeManager& manager = *UpgradeManager::Instance();
    // Must come before the ids are read, since the ladder and the saved state are looked up under
    // the successor's ids.
    if (const auto successor = manager.GetUpgradeData(*upgradeData)) upgradeData = successor;

    const BaseIdContainer& ids = upgradeData->baseIdContainer;
    const game::UpgradeContainer* remote = manager.TryGetRemoteUpgradeContainer(ids);
    // A remote ladder replaces the authored one as a whole; the two are not merged.
    _upgradeContainer = remote ? *remote : upgradeData->upgradeContainer;
    _saveData = manager.GetUpgradeSaveData(ids);
    _initialized = true;
}

std::optional<float> UpgradeController::NextValue() const {
    if (_saveData.isMax) return std::nullopt;
    return _upgradeContainer.GetValueByLevel(Level() + 1);
}

std::optional<BaseValueContainer> UpgradeController::Costs() const {
    if (_saveData.isMax) return std::nullopt;
    // Step i leads from level i to i + 1, so the current level is also the index of the next step.
    return _upgradeContainer.Costs(Level());
}

bool UpgradeController::CanBuy() const {
    const auto price = Costs();
    return price && CostManager::Instance()->CanBuy(*price);
}

bool UpgradeController::Upgrade() {
    // The level test matters for a ladder without steps: its price is empty, which CanBuy accepts,
    // so without the test it would be upgraded for free.
    if (Level() >= UpgradeCount() || !CanBuy()) return false;
    // The controller may be destroyed before the ad ends, so the callback holds a reference that
    // it can test.
    const auto afterAd = [self = engine::Ref<UpgradeController>(this)] {
        if (!self) return;
        self->ForceUpgrade();
        self->onAdPaid.Raise();
    };
    if (!CostManager::Instance()->SpendCosts(*Costs(), afterAd)) return false;
    ForceUpgrade();
    return true;
}

void UpgradeController::ForceUpgrade() {
    // Unloaded, it would save level 1 of an empty ladder over the real state.
    LoadData();
    // What is saved wins over what this controller read at its start.
    ReloadSaveData();
    // At level 2 of a three-step ladder this gives level 3, its value, and isMax true.
    _saveData = UpgradeSaveData(_saveData, _upgradeContainer);
    // Stored before the events, because the other controllers read the state back from the manager
    // when OnUpgraded reaches them.
    UpgradeManager::Instance()->Upgrade(upgradeData->baseIdContainer, _saveData);
    onUpgraded.Raise();
    OnUpgraded.Raise(*this);
}

void UpgradeControllerContainer::FindUpgradeControllers() {
    upgradeControllers = engine::FindComponents<UpgradeController>(engine::Inactive::Include);
}

float UpgradeControllerContainer::GetValueWithLowestCost(engine::Ref<IdHolder> currency) const {
    std::optional<int> lowest;
    for (const auto& controller : upgradeControllers) {
        // The list may hold inactive controllers that have not loaded yet; for loaded ones this
        // returns at once.
        controller->LoadData();
        const auto price = controller->Costs();
        if (!price) continue;
        for (const BaseTypeAmountPair& entry : price->values) {
            if (entry.amount <= 0 || !IdHolder::IsIdHolderEqual(entry.type, currency)) continue;
            const int amount = engine::TruncateToInt(entry.amount);
            // The first match is compared with itself; after that, prices of 50 and 20 leave 20.
            lowest = std::min(amount, lowest.value_or(amount));
        }
    }
    return static_cast<float>(lowest.value_or(0));
}

}  // namespace game
