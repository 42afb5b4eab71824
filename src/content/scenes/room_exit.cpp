/*
 * Makes a work room's way out, which is also the spot where the player arrives, and points arrows
 * at it when quests change. AddRoomExit builds the map change point and returns the reference that
 * AddWayOut then takes.
 */
#include "content/scenes/room_exit.h"

#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/physics/collider.h"
#include "firstplay/tutorials/quest_exit_shower.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "quests/core/quest_controller.h"

namespace content {

engine::Ref<game::MapChangePoint> AddRoomExit(Level& level, std::string name, engine::Vector3 position,
                                              std::vector<game::QuestType> quests) {
    engine::SceneObject& object = level.scene.Add(std::move(name), position);
    game::MapChangePoint& exit = AddMapChangePoint(object, game::SceneType::Dig, "pickaxe", std::move(quests));
    exit.isQuestArea = true;

    auto& spawns = level.scene.Add("PlayerSpawnPoint", position).AddComponent<game::PlayerSpawnPointController>();
    spawns.levelUnlockedPoint = spawns.GetTransform();
    spawns.mapChangePoints = {exit};
    return exit;
}

void AddWayOut(Level& level, engine::Ref<game::MapChangePoint> exit) {
    auto& shower = level.scene.Add("ExitShower").AddComponent<game::QuestExitShower>();
    shower.target = exit->GetTransform();

    const auto pointIfOpen = [exit] {
        // The states are loaded first, so that the check of the trigger reflects the quest change
        // just announced and not what held before it. A closed exit gets no arrows.
        exit->LoadStates();
        if (exit->trigger->IsActiveAndEnabled()) ArrowsTo("", exit->GetTransform()).StartOnboarding();
    };
    game::QuestController::onQuestSelected.AddAuthored(&shower, pointIfOpen);
    game::QuestController::OnDailyQuestsCompleted.AddAuthored(&shower, pointIfOpen);
}

}  // namespace content
