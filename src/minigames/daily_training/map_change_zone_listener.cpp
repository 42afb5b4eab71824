/*
 * Decides what happens when the exit zone reports ready: it either loads the destination at once
 * or opens a panel, where confirming raises the exit event and then loads, while the hide buttons
 * just close it. Both ways out end in LoadRelatedLevel.
 */
#include "minigames/daily_training/map_change_zone_listener.h"

#include "engine/ui/button.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/zones/wait_zone.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void MapChangeZoneListener::OnStart() {
    if (zone) zone->onZoneReady.Add(this, &MapChangeZoneListener::OnZoneReady);
    if (confirmButton) confirmButton->onClick.Add(this, &MapChangeZoneListener::OnConfirm);
    for (const engine::Ref<engine::Button>& button : hidePanelButtons) {
        if (button) button->onClick.Add(this, &MapChangeZoneListener::HidePanel);
    }
}

void MapChangeZoneListener::OnDestroy() {
    if (zone) zone->onZoneReady.RemoveAll(this);
    if (confirmButton) confirmButton->onClick.RemoveAll(this);
    for (const engine::Ref<engine::Button>& button : hidePanelButtons) {
        if (button) button->onClick.RemoveAll(this);
    }
}

void MapChangeZoneListener::OnZoneReady() {
    // Without a loader there is no training to lose either.
    if (!dailyQuestInitializer || dailyQuestInitializer->IsAllQuestCompleted()) {
        LoadRelatedLevel();
        return;
    }
    if (panel) panel->SetActivity(true);
}

void MapChangeZoneListener::OnConfirm() {
    // Raised before the load is asked for, so that listeners can react to the abandoned training
    // while this scene is still up.
    OnQuestSceneExitClick.Raise();
    LoadRelatedLevel();
}

void MapChangeZoneListener::HidePanel() {
    if (panel) panel->SetActivity(false);
}

// The scene type is resolved at the moment of leaving and not at start, so the destination follows
// the progress made up to then.
void MapChangeZoneListener::LoadRelatedLevel() {
    SceneLoader::Instance()->LoadCustomScene(engine::LoadMode::Single, LevelExtensions::ToRelatedLevel(sceneType), 0,
                                             false);
}

}  // namespace game
