#include "content/scenes/laundry/laundry.h"

#include "content/characters/player.h"
#include "content/characters/workers.h"
#include "content/economy/definitions.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/screens/upgrade_screens.h"
#include "content/templates/zones.h"
#include "presentation/scene/followers.h"
#include "presentation/ui/popup.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace laundry_plan;
using engine::SceneObject;
using game::QuestType;

/// It goes only halfway with the player, so that the hall always fills the screen.
void AddCamera(LaundryLevel& laundry) {
    AddLevelCameras(laundry, SpecOf(kView));
    auto& focus =
        laundry.scene.Add("CameraFocus", (kExit + kMiddle) / 2.0f).AddComponent<game::AveragePositionFollower>();
    focus.points = {laundry.references.playerTransform, laundry.scene.Add("HallMiddle", kMiddle).GetTransform()};
    engine::VirtualCamera& camera = *laundry.references.followerCamInGame;
    camera.follow = camera.lookAt = focus.GetTransform();
}

void AddHiring(LaundryLevel& laundry) {
    AddWorkerManager(laundry.scene.Add("Helpers").AddChild("HelperSpawn", kHire + Vector3(-1.6f, 0, -1)));
    OpenWhileStandingOn(AddWaitZone(laundry.scene.Add("HireZone", kHire), {.icon = "worker", .duration = 0.5f}),
                        upgrade_screens::HirePopup(*laundry.popups, "HirePopup", definitions::Worker()));
}

}  // namespace

void FurnishLaundry(Level& level) {
    LaundryLevel laundry{level};
    AddLaundryHall(laundry);
    AddPlayer(laundry, kExit);
    AddCamera(laundry);
    AddDayCycle(laundry);
    AddDayPanel(kit::ScreenCanvas(laundry.scene.Add("LevelCanvas"), sorting::kLevel));
    laundry.popups = kit::ScreenCanvas(laundry.scene.Add("LaundryPopups"), sorting::kPopups);
    laundry.exit = AddRoomExit(laundry, "LaundryExit", kExit, {QuestType::WashClothes, QuestType::IronClothes});

    // Helpers who start before the machines also learn of those that are yet to be bought.
    AddHiring(laundry);
    AddLaundryMachines(laundry);
    AddLaundryCounters(laundry);
    AddLaundryGang(laundry);
    AddLaundryGuidance(laundry);
}

}  // namespace content
