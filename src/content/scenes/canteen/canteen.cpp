/*
 * Builds the canteen scene by running its stages over one shared CanteenLevel. Each stage leaves
 * references there that later ones read, so the order of calls in FurnishCanteen matters. The
 * camera looks at a point averaged between the player and the hall's middle; the tutorial's camera
 * shows reuse that point for their own targets.
 */
#include "content/scenes/canteen/canteen.h"

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/room_exit.h"
#include "content/screens/sorting.h"
#include "content/shop/rewards.h"
#include "content/shop/work_room_boosts.h"
#include "content/templates/cleaning.h"
#include "content/templates/effects.h"
#include "content/templates/onboarding.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "firstplay/onboarding/onboarding.h"
#include "presentation/scene/followers.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace canteen_plan;
using engine::SceneObject;
using game::QuestType;

/// The hall is seen from wall to wall: the camera stays over its middle, and goes a little way with the player towards
/// the kitchen or the front. Taller screens see as much across as the usual one, and more of both.
void AddCamera(CanteenLevel& canteen) {
    AddLevelCameras(canteen, SpecOf(kView));
    // Must be set before AddCameraFocus, which fills its points with it.
    canteen.middle = canteen.scene.Add("HallMiddle", kMiddle).GetTransform();
    engine::VirtualCamera& camera = *canteen.references.followerCamInGame;
    camera.follow = camera.lookAt = AddCameraFocus(canteen, "CameraFocus", canteen.references.playerTransform, kExit);
}

}  // namespace

engine::Ref<engine::Transform> AddCameraFocus(CanteenLevel& canteen, std::string name,
                                              engine::Ref<engine::Transform> subject, Vector3 from) {
    // Worked out here to match the follower's average, so the view starts without a jump. From
    // kExit, z is (-7.1 + 5 * 0.2) / 6 - 1.5, about -2.52.
    const Vector3 start = (from + static_cast<float>(kMiddleWeight) * kMiddle) / (kMiddleWeight + 1.0f) + kFocusOffset;
    auto& focus =
        canteen.scene.Add(std::move(name), {kMiddle.x, start.y, start.z}).AddComponent<game::AveragePositionFollower>();
    // Six equal entries, one of them then replaced by the subject, give the subject a sixth of the
    // weight.
    focus.points.assign(kMiddleWeight + 1, canteen.middle);
    focus.points[0] = std::move(subject);
    focus.offset = kFocusOffset;
    // Otherwise a subject at x = 6 would draw the point to x = 1.
    focus.keepX = true;
    return focus.GetTransform();
}

void FurnishCanteen(Level& level) {
    CanteenLevel canteen{level};
    AddCanteenHall(canteen);
    AddPlayerCleaning(AddPlayer(canteen, kExit));
    AddCamera(canteen);
    AddDayCycle(canteen);
    AddDayPanel(kit::ScreenCanvas(canteen.scene.Add("LevelCanvas"), sorting::kLevel));
    canteen.popups = kit::ScreenCanvas(canteen.scene.Add("CanteenPopups"), sorting::kPopups);
    canteen.onboarding = AddOnboarding(canteen, kView.Offset(), kView.lens);
    canteen.exit = AddRoomExit(canteen, "CanteenExit", kExit, {QuestType::Food});

    AddRewardPoints(canteen.scene.Add("Rewards"), {kRewardPoints.begin(), kRewardPoints.end()});
    AddCanteenKitchen(canteen);
    // Appends the desks to the buildings and hands the whole list to the building manager, so the
    // kitchen's stations must be in it already.
    AddCanteenDining(canteen);
    AddCanteenBoosts(canteen);
    AddCanteenGang(canteen);
    // Dereferences the onboarding, the exit, the soup station, the pay pile and the seats.
    AddCanteenGuidance(canteen);
    AddWayOut(canteen, canteen.exit);
}

}  // namespace content
