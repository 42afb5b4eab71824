#include "content/scenes/dig.h"

#include "content/fight_collection/fight_collection.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/dig/cells.h"
#include "content/scenes/dig/day_work.h"
#include "content/scenes/dig/dice_table.h"
#include "content/scenes/dig/dig_player.h"
#include "content/scenes/dig/finds.h"
#include "content/scenes/dig/first_night.h"
#include "content/scenes/dig/inmates.h"
#include "content/scenes/dig/ladders.h"
#include "content/scenes/dig/level_control.h"
#include "content/scenes/dig/mole.h"
#include "content/scenes/dig/prison_life.h"
#include "content/scenes/dig/rats.h"
#include "content/scenes/dig/tunnel.h"
#include "content/scenes/dig/ways_out.h"
#include "content/scenes/level.h"
#include "content/screens/fight_screen.h"
#include "content/screens/gang_screen.h"
#include "content/screens/info_bubbles.h"
#include "content/screens/regions.h"
#include "content/screens/sorting.h"
#include "content/screens/tool_shop.h"
#include "content/screens/training_screens.h"
#include "content/screens/wall_popup.h"
#include "content/shop/dig_rewards.h"
#include "content/shop/work_room_boosts.h"
#include "content/templates/training_stations.h"
#include "content/training/schedule.h"
#include "engine/render/light.h"
#include "foundation/managers/light_manager.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"

namespace content {
namespace {

void AddScenery(DigLevel& dig) {
    dig.layout = LoadPrisonLayout(dig.IsSecond() ? "dig2" : "dig");
    dig.scenery = AddPrisonScenery(dig.scene.Add("Prison"), dig.layout);
    dig.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
}

void AddInterface(DigLevel& dig) {
    const auto canvas = kit::ScreenCanvas(dig.scene.Add("LevelCanvas"), sorting::kLevel);
    dig.canvas = canvas;
    dig.features = regions::AddFeatureColumn(canvas, "LevelFeatures", regions::kLeftFeatures);
    AddInfoBubbles(canvas, dig.scene.Add("WorldInfo"));
}

/// The tool shop belongs to the level: it must be listening before the player's tools are ready.
void AddTools(DigLevel& dig) {
    const auto canvas = kit::ScreenCanvas(dig.scene.Add("ToolShopCanvas"), sorting::kPopups);
    const ToolShop shop = AddToolShop(canvas);
    AddToolExchange(canvas, shop);
    AddToolButton(*dig.features, *dig.canvas, shop.controller);
}

}  // namespace

// Components are created, and then started, in this order, unless they set an execution order.
void FurnishDig(Level& level) {
    DigLevel dig{level};
    AddScenery(dig);

    // The player.
    AddDigPlayer(dig);

    // Cameras.
    AddDigCameras(dig);

    // The level's controller and its clock.
    AddLevelControl(dig);
    AddEnvironment(dig);

    // Cells.
    AddCells(dig);

    // The tunnel.
    AddTunnel(dig);

    // Ladders.
    AddLadders(dig);

    // Inmates and fights.
    AddInmates(dig);
    AddFights(dig);
    game::RoomDiceRoller& dice = AddDiceTable(dig);

    // Guards, extras and the gang.
    AddSpotsAndGuards(dig);
    AddExtras(dig);
    AddGang(dig);
    AddStealQuest(dig);

    // The ways out.
    AddEscapeDoor(dig);
    AddCrawlPipe(dig);

    // Gems, rats, the mole and power-ups.
    AddGems(dig);
    AddRats(dig);
    AddMinerMole(dig);
    AddDigRewardSetters(dig);

    // The day's work, and the trainings' schedule, which the interface's training button and panel ask.
    AddDayWork(dig);
    AddMopBoost(dig);
    AddFightCollectionPoint(dig);
    game::DailyQuestController& schedule = AddDailyQuestController(dig.scene, training::References());

    // The interface.
    AddInterface(dig);
    AddDigScreens(dig);
    AddFindScreens(dig);
    AddFightScreen(*dig.canvas);
    AddDiceResult(dig, dice);
    AddGangButton(*dig.features);
    AddTools(dig);
    schedule.dailyQuestUIHandler =
        &training::AddTrainingPanel(kit::ScreenCanvas(dig.scene.Add("TrainingCanvas"), sorting::kPopups));
    AddWallPopup(*dig.miningControls);

    // The cut-scene and the tutorial.
    AddGuidance(dig);
}

}  // namespace content
