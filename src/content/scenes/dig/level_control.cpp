#include "content/scenes/dig/level_control.h"

#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig.h"
#include "content/screens/buttons.h"
#include "content/screens/mining_screen.h"
#include "content/screens/sorting.h"
#include "content/templates/effects.h"
#include "digging/level/mining_canvas_controller.h"
#include "digging/level/mining_countdown_controller.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "foundation/managers/environment_manager.h"
#include "presentation/buttons/clicker_button.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace content {
namespace {

/// The controller starts the level as it is created, so all that it starts must be there and listening.
constexpr int kControllerOrder = 100;

/// A start, or the way from the other prison, ends in the saved cell, since the controller moves `home` there. So does
/// the way back from the slap ring when no place was kept for it, because the player left from inside his cell: the
/// scene's own place for him is the first cell, which is not his once he has won another, and a won cell keeps whoever
/// stands in it digging.
game::PlayerSpawnPointController& AddSpawnPoints(engine::Transform& home) {
    auto& spawns = home.GetObject().AddComponent<game::PlayerSpawnPointController>();
    spawns.levelUnlockedPoint = home;
    for (const auto type : {game::SceneType::Dig, game::SceneType::Dig2, game::SceneType::Slap}) {
        // Only places to arrive at; they lead nowhere.
        engine::SceneObject& arrival = home.GetObject().AddChild("Arrival");
        arrival.SetActive(false);
        spawns.mapChangePoints.emplace_back(arrival.AddComponent<game::MapChangePoint>())->sceneType = type;
    }
    return spawns;
}

}  // namespace

void AddLevelControl(DigLevel& dig) {
    dig.dayCycle = AddDayCycle(dig);
    dig.dayCycle->selfInit = false;

    auto& controller = AddLevelManager<game::PrisonLevelController>(dig.scene, "LevelController");
    engine::SceneObject& object = controller.GetObject();
    controller.executionOrder = kControllerOrder;
    // The guard is sent back here after a catch.
    object.GetTransform().SetPosition(plan::kGuardSpawn.position);

    controller.levelReferences = dig.references;
    controller.dayCycleManager = dig.dayCycle;
    controller.playerRoomPoint = dig.scene.Add("PlayerRoomPoint", plan::CellAt(0).miningPoint).GetTransform();
    controller.playerSpawnPoint = dig.scene.Add("PlayerSpawnPoint", plan::CellAt(0).spawn.position).GetTransform();
    controller.playerCaughtInvoker = flags::AddInvoker(object, "caught");
    controller.roomClaimInvoker.id = "room_claimed";
    // In the tutorial the guard always comes through the cell, where a newcomer looks for him.
    controller.checkRoomListener = flags::AddListener(object, {flags::Absent("dig_tutorial_done")});
    dig.controller = controller;
    dig.spawnPoints = AddSpawnPoints(*controller.playerSpawnPoint);
}

void AddEnvironment(DigLevel& dig) {
    auto& environment = AddLevelManager<game::EnvironmentManager>(dig.scene, "Environment");
    environment.fadeItems = {dig.scenery.foreground->GetTransform()};
    effects::While(environment, {flags::Held("night")}, {effects::Activate(environment, {dig.scenery.nightLights})});
}

void AddDigScreens(DigLevel& dig) {
    AddDayPanel(*dig.canvas);
    AddMap(kit::ScreenCanvas(dig.scene.Add("MapCanvas"), sorting::kPopups));
    const auto map = buttons::Feature<game::MapButton>(*dig.features, "MapButton", "map", "map", "Map", palette::kTeal);
    buttons::ShowWhileAny(*map, {flags::Held("dig_tutorial_done")});

    const MiningScreen screen = BuildMiningScreen(dig.scene.Add("MiningCanvas"), plan::kCellCount);
    screen.caughtEnd.responseCallbacks.AddAuthored(&*dig.dayCycle, &game::DayCycleManager::OnNightCountdownEnd);
    dig.miningControls = screen.group;
    dig.digButton = screen.digButton;

    dig.controller->miningCanvasController = screen.controller;
    dig.controller->miningCountdownController = screen.controller.miningCountdownController;
    dig.player->mineController->staminaFillBar = screen.controller.staminaFillBar;
    dig.player->mineController->powerFillBar = screen.controller.powerFillBar;
}

}  // namespace content
