#include "content/scenes/canteen/canteen.h"

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/templates/cleaning.h"
#include "content/templates/effects.h"
#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "firstplay/onboarding/onboarding.h"
#include "presentation/camera/view_width_keeper.h"
#include "presentation/scene/followers.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace canteen_plan;
using engine::SceneObject;
using game::QuestType;

/// The hall is seen from wall to wall: the camera stays over its middle, and goes a third of the way with the player
/// towards the kitchen or the front. Taller screens see as much across as the usual one, and more of both.
void AddCamera(CanteenLevel& canteen) {
    AddLevelCameras(canteen, SpecOf(kView));
    const Vector3 start = (kExit + 2.0f * kMiddle) / 3.0f;
    auto& focus =
        canteen.scene.Add("CameraFocus", {kMiddle.x, start.y, start.z}).AddComponent<game::AveragePositionFollower>();
    const engine::Ref<engine::Transform> middle = canteen.scene.Add("HallMiddle", kMiddle).GetTransform();
    focus.points = {canteen.references.playerTransform, middle, middle};
    focus.keepX = true;
    engine::VirtualCamera& camera = *canteen.references.followerCamInGame;
    camera.follow = camera.lookAt = focus.GetTransform();
    camera.GetObject().AddComponent<game::ViewWidthKeeper>();
}

}  // namespace

void FurnishCanteen(Level& level) {
    CanteenLevel canteen{level};
    AddCanteenHall(canteen);
    AddPlayerCleaning(AddPlayer(canteen, kExit));
    AddCamera(canteen);
    AddDayCycle(canteen);
    AddDayPanel(kit::ScreenCanvas(canteen.scene.Add("LevelCanvas"), sorting::kLevel));
    canteen.popups = kit::ScreenCanvas(canteen.scene.Add("CanteenPopups"), sorting::kPopups);
    canteen.onboarding = AddOnboarding(canteen, kView.Offset(), kView.lens);
    KeepShowsWide(*canteen.onboarding);
    canteen.exit = AddRoomExit(canteen, "CanteenExit", kExit, {QuestType::Food});

    AddCanteenKitchen(canteen);
    AddCanteenDining(canteen);
    AddCanteenGang(canteen);
    AddCanteenGuidance(canteen);
    AddWayOut(canteen, canteen.exit);
}

}  // namespace content
