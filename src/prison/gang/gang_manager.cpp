/*
 * Connects the game's scene, room, button and data reset events to the gang's popup and its
 * selection. The manager initialises the UI controller at start and forwards queries to it, and
 * the UI controller in turn relies on the selection controller it holds by value. Scene starts
 * decide whether the selection may change, and scene changes close the popup.
 */
#include "prison/gang/gang_manager.h"

#include "digging/level/level_data_helper.h"
#include "digging/level/prison_level_controller.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/ui/popup.h"

namespace game {

// The events are reached through their classes rather than an instance, so each Add here needs its
// matching Remove in OnDisable; otherwise a disabled controller would still be called.
void GangUIController::OnEnable() {
    SceneLoader::OnSceneStart.Add(this, &GangUIController::OnSceneStart);
    SceneLoader::OnSceneWillChange.Add(this, &GangUIController::OnSceneWillChange);
    PrisonLevelController::OnRoomClaimed.Add(this, &GangUIController::UpdateUI);
    GangButton::OnGangButtonClick.Add(this, &GangUIController::OnGangButtonClick);
    PersistManager::OnLevelDataReset.Add(this, &GangUIController::Clear);
}

void GangUIController::OnDisable() {
    SceneLoader::OnSceneStart.Remove(this, &GangUIController::OnSceneStart);
    SceneLoader::OnSceneWillChange.Remove(this, &GangUIController::OnSceneWillChange);
    PrisonLevelController::OnRoomClaimed.Remove(this, &GangUIController::UpdateUI);
    GangButton::OnGangButtonClick.Remove(this, &GangUIController::OnGangButtonClick);
    PersistManager::OnLevelDataReset.Remove(this, &GangUIController::Clear);
}

void GangUIController::Init() {
    selectionController.Init();
    UpdateUI();
}

// The selection is emptied first, so that the refresh already works from the empty one.
void GangUIController::Clear() {
    selectionController.Clear();
    UpdateUI();
}

void GangUIController::OnSceneStart() {
    selectionController.SetEnabled(LevelDataHelper::CurrentLevelData().gangUIActive);
}

void GangUIController::OnSceneWillChange() { popup->SetActivity(false, false); }
void GangUIController::OnGangButtonClick() { popup->Show(); }

void GangManager::OnEnable() { PrisonLevelController::OnRoomsInit.Add(this, &GangManager::OnRoomsInit); }
void GangManager::OnDisable() { PrisonLevelController::OnRoomsInit.Remove(this, &GangManager::OnRoomsInit); }

void GangManager::OnRoomsInit() {
    if (LevelDataHelper::CurrentLevelData().gangUIActive) gangUIController->UpdateUI();
}

// Returns a reference to the live list, which changes with the selection; copy it to keep a
// snapshot.
const GangCharacterSelectionController::Containers& GangManager::GetSelectedGangCharacterButtonContainers() const {
    return gangUIController->SelectionController().SelectedContainers();
}

// The exchange returns the old index and stores the other: 0 is returned while 1 is stored, then
// the reverse. All callers share the one sequence.
int GangManager::GetIndex() { return std::exchange(_index, 1 - _index); }

// Refreshes the buttons before it answers, so asking has all the effects of UpdateUI.
bool GangManager::IsWorkerLocked(const std::string& id) {
    gangUIController->UpdateUI();
    return gangUIController->SelectionController().IsWorkerLocked(id);
}

}  // namespace game
