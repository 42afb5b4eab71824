/*
 * Keeps a copy of one upgrade's saved state: it is read from the manager once, then overwritten by
 * controller events whose ids match. The container passes its listeners' events on as one of its
 * own.
 */
#include "idle/upgrades/upgrade_listener.h"

#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_manager.h"

namespace game {

const UpgradeSaveData& UpgradeListener::SaveData() {
    LoadDefaultData();
    return _saveData;
}

void UpgradeListener::OnEnable() {
    LoadDefaultData();
    UpgradeController::OnUpgraded.Add(this, &UpgradeListener::OnUpgraded);
}

void UpgradeListener::OnDisable() { UpgradeController::OnUpgraded.Remove(this, &UpgradeListener::OnUpgraded); }

void UpgradeListener::LoadDefaultData() {
    if (_saveLoaded) return;
    const UpgradeManager& manager = *UpgradeManager::Instance();
    // The ids are swapped before the state is read, so that the loaded state and the later
    // comparison in OnUpgraded both use the successor's ids. A null answer keeps the authored
    // ones.
    if (const auto* successor = manager.GetIdContainer(baseIdContainer)) baseIdContainer = *successor;
    _saveData = manager.GetUpgradeSaveData(baseIdContainer);
    _saveLoaded = true;
}

void UpgradeListener::OnUpgraded(UpgradeController& controller) {
    if (!game::BaseIdContainer::IsContainerEqual(controller.upgradeData->baseIdContainer, baseIdContainer)) return;
    // The copy is replaced before the event is raised, so a handler that calls SaveData() gets the
    // new state.
    _saveData = controller.SaveData();
    onUpgraded.Raise();
}

engine::Ref<UpgradeListener> UpgradeListenerContainer::GetUpgradeListener(engine::Ref<IdHolder> holder) const {
    for (const auto& listener : upgradeListeners) {
        if (listener->baseIdContainer.UpgradeID() == holder->id) return listener;
    }
    return {};
}

void UpgradeListenerContainer::OnEnable() {
    for (const auto& listener : upgradeListeners) listener->onUpgraded.Add(this, &UpgradeListenerContainer::Relay);
}

void UpgradeListenerContainer::OnDisable() {
    for (const auto& listener : upgradeListeners) {
        if (listener) listener->onUpgraded.Remove(this, &UpgradeListenerContainer::Relay);
    }
}

}  // namespace game
