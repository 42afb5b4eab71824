// The row of station slots that the loader fills with the ready training's stations, and the way out.

#include "content/flags.h"
#include "content/scenes/training_yard/training_yard.h"
#include "content/scenes/training_yard/training_yard_plan.h"
#include "content/screens/training_screens.h"
#include "content/templates/training_stations.h"
#include "content/templates/zones.h"
#include "minigames/daily_training/daily_quest_event_handler.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/map_change_zone_listener.h"

namespace content {
namespace {

using namespace training_yard_plan;
using engine::SceneObject;

}  // namespace

void AddTrainingStations(TrainingYardLevel& yard) {
    SceneObject& root = yard.scene.Add("Stations");
    // It starts before the loader, to hear that the stations are in place.
    root.AddComponent<game::DailyQuestEventHandler>();
    auto& listener = root.AddComponent<game::DailyQuestItemActionListener>();
    listener.gameStateInvoker = flags::AddInvoker(root, "training_station_in_use");

    auto& initializer = root.AddComponent<game::DailyQuestInitializer>();
    yard.initializer = initializer;
    // The slots stand on a lift that the loader raises to the work group's offset, which puts them on the deck; it
    // starts there too, for a day with no training. The stations' stand and work points come down by as much.
    SceneObject& row = root.AddChild("Row", kRow);
    SceneObject& lift = row.AddChild("Lift", {0, kDeckHeight, 0});
    initializer.offsetTransforms = {lift.GetTransform()};
    for (std::size_t i = 0; i < kSlotX.size(); ++i) {
        auto& slot = training::AddTrainingSlot(lift.AddChild("Slot" + std::to_string(i + 1), {kSlotX[i], 0, 0}));
        initializer.containers.emplace_back(slot);
        yard.slots.emplace_back(slot);
    }

    // The way out: at once when the training is done, else after a question.
    auto& exit =
        AddWaitZone(yard.scene.Add("TrainingExit", kExit, {0, 180, 0}), {.icon = "door", .color = palette::kRed});
    yard.exit = exit;
    game::MapChangeZoneListener& leave = training::AddLeaveConfirmation(*yard.popups);
    leave.zone = exit;
    leave.dailyQuestInitializer = initializer;
    leave.sceneType = game::SceneType::Dig;
}

}  // namespace content
