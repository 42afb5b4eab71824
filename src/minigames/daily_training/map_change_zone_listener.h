#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace engine {
class Button;
}

namespace game {

class DailyQuestInitializer;
class ToggleablePanel;
class WaitZone;

/// The training yard's way out. With every station finished, or none loaded, standing in the zone leaves at once;
/// otherwise the player is asked first, since the training's work would be lost.
class MapChangeZoneListener : public engine::Component {
public:
    /// The player confirmed leaving a training that is not finished.
    inline static engine::Event<> OnQuestSceneExitClick;

    // Authored.
    /// Where the way out leads; Dig stands for whichever prison the player has reached.
    SceneType sceneType = SceneType::Dig;
    engine::Ref<engine::Button> confirmButton;
    /// Close the question and stay.
    std::vector<engine::Ref<engine::Button>> hidePanelButtons;
    /// The question.
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<WaitZone> zone;
    engine::Ref<DailyQuestInitializer> dailyQuestInitializer;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnZoneReady();
    void OnConfirm();
    void HidePanel();
    void LoadRelatedLevel();
};

}  // namespace game
