/*
 * Controls a waiting zone that loads another scene once it is ready. Quest events call LoadStates,
 * which compares the available quest with the zone's own types and passes the result to SetState.
 */
#include "presentation/levels/map_change_point.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/scenes/scene_loader.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"

namespace game {

void MapChangePoint::LoadStates() {
    const auto quest = QuestController::GetAvailableQuest();
    // With no quest available, or an empty `questTypes`, this is false.
    const bool servesQuest = quest && std::ranges::count(questTypes, quest->questType) > 0;
    SetState(servesQuest != isQuestArea);
}

void MapChangePoint::SetState(bool state) {
    zoneUI.availableImage->GetObject().SetActive(state);
    zoneUI.fillBarImage->GetObject().SetActive(state);
    // The trigger goes with the images, so a hidden zone does not react to anyone walking in.
    trigger->SetEnabled(state);
}

void MapChangePoint::OnZoneReady() {
    SceneLoader::Instance()->LoadCustomScene(engine::LoadMode::Single, LevelExtensions::ToRelatedLevel(sceneType));
}

void MapChangePoint::ShowHideUI(bool isActive) { Swell(*backGround, isActive); }

void MapChangePoint::OnStart() {
    WaitZone::OnStart();
    if (activeAlways) return SetState(true);
    onZoneReady.Add(this, &MapChangePoint::OnZoneReady);
    // The events only report later changes, so the first state is worked out here.
    LoadStates();
}

void MapChangePoint::OnEnable() {
    WaitZone::OnEnable();
    // An always active zone takes no quest events, so quest changes leave its state alone.
    if (activeAlways) return;
    QuestController::onQuestSelected.Add(this, &MapChangePoint::LoadStates);
    QuestItem::onQuestCompleted.Add(this, &MapChangePoint::LoadStates);
    QuestController::onQuestSkipped.Add(this, &MapChangePoint::LoadStates);
}

void MapChangePoint::OnDisable() {
    WaitZone::OnDisable();
    // These events belong to the classes and not to this object, so its handlers must be taken
    // off. An always active zone added none and removes nothing.
    QuestController::onQuestSelected.RemoveAll(this);
    QuestItem::onQuestCompleted.RemoveAll(this);
    QuestController::onQuestSkipped.RemoveAll(this);
}

}  // namespace game
