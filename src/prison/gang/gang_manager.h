#pragma once

#include <string>

#include "foundation/core/singleton.h"
#include "prison/gang/gang_character_selection_controller.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class Popup;

/// The gang's popup. Its selection is frozen in levels where the gang cannot be changed.
class GangUIController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Popup> popup;
    GangCharacterSelectionController selectionController;

    GangCharacterSelectionController& SelectionController() { return selectionController; }

    void Init();
    void UpdateUI() { selectionController.UpdateButtons(); }
    /// Deselects everybody, without saving.
    void Clear();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { selectionController.Unsub(); }
    void OnSceneStart();
    void OnSceneWillChange();
    void OnGangButtonClick();
};

/// The resident front of the player's gang.
class GangManager : public KelvoStudio::Singleton<GangManager> {
public:
    // Authored.
    engine::Ref<GangUIController> gangUIController;
    int GangCharacterShowAmount = 0;
    int GangCharacterSelectableAmount = 0;

    void Init() { gangUIController->Init(); }
    const GangCharacterSelectionController::Containers& GetSelectedGangCharacterButtonContainers() const;
    /// 0 and 1 in turn.
    int GetIndex();
    /// By the id of his look.
    bool IsWorkerLocked(const std::string& id);

private:
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;
    void OnRoomsInit();

    int _index = 0;
};

}  // namespace game
