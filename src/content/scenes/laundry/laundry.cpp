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
#include "content/shop/reward_machines.h"
#include "content/shop/rewards.h"
#include "content/shop/work_room_boosts.h"
#include "content/templates/zones.h"
#include "presentation/scene/followers.h"
#include "presentation/ui/popup.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace laundry_plan;
using engine::SceneObject;
using game::QuestType;

/// The hall is seen from wall to wall: the camera stays over its middle, and goes a little way with the player towards
/// the machines or the counters. Taller screens see as much across as the usual one, and more of both.
void AddCamera(LaundryLevel& laundry) {
    AddLevelCameras(laundry, SpecOf(kView));
    const Vector3 start = (kExit + static_cast<float>(kMiddleWeight) * kMiddle) / (kMiddleWeight + 1.0f) + kFocusOffset;
    auto& focus = laundry.scene.Add("CameraFocus", {kMiddle.x + kFocusOffset.x, start.y, start.z})
                      .AddComponent<game::AveragePositionFollower>();
    focus.points.assign(kMiddleWeight + 1, laundry.scene.Add("HallMiddle", kMiddle).GetTransform());
    focus.points[0] = laundry.references.playerTransform;
    focus.offset = kFocusOffset;
    focus.keepX = true;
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
    AddRewardPoints(laundry.scene.Add("Rewards"), {kRewardPoints.begin(), kRewardPoints.end()});
    // Where a claimed gold washer is parked, and what ends its reward.
    laundry.references.goldMachinePoint = laundry.scene.Add("GoldMachinePoint", kGoldMachine).GetTransform();
    AddGoldMachineSetter(laundry.scene.Add("GoldMachineReward"));
    AddLaundryMachines(laundry);
    AddLaundryBoosts(laundry);
    AddLaundryCounters(laundry);
    AddLaundryGang(laundry);
    AddLaundryRewardWorker(laundry);
    AddLaundryGuidance(laundry);
}

}  // namespace content
