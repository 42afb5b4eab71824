#include "content/scenes/infirmary/infirmary.h"

#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/player.h"
#include "content/scenes/day_cycle.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/infirmary/infirmary_plan.h"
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

using namespace infirmary_plan;
using engine::SceneObject;
using game::QuestType;

/// The ward is seen from wall to wall, the first bed as well as the shelves by the door: the camera stays over its
/// middle, and goes halfway with the player towards the beds or the waiting room. Taller screens see as much across as
/// the usual one, and more of both.
void AddCamera(InfirmaryLevel& infirmary) {
    AddLevelCameras(infirmary, SpecOf(kView));
    const Vector3 start = (kExit + kMiddle) / 2.0f;
    auto& focus =
        infirmary.scene.Add("CameraFocus", {kMiddle.x, start.y, start.z}).AddComponent<game::AveragePositionFollower>();
    focus.points = {infirmary.references.playerTransform, infirmary.scene.Add("WardMiddle", kMiddle).GetTransform()};
    focus.keepX = true;
    engine::VirtualCamera& camera = *infirmary.references.followerCamInGame;
    camera.follow = camera.lookAt = focus.GetTransform();
    camera.GetObject().AddComponent<game::ViewWidthKeeper>();
}

}  // namespace

void FurnishInfirmary(Level& level) {
    InfirmaryLevel infirmary{level};
    AddInfirmaryHall(infirmary);
    AddPlayerCleaning(AddPlayer(infirmary, kExit));
    AddCamera(infirmary);
    AddDayCycle(infirmary);
    AddDayPanel(kit::ScreenCanvas(infirmary.scene.Add("LevelCanvas"), sorting::kLevel));
    infirmary.popups = kit::ScreenCanvas(infirmary.scene.Add("InfirmaryPopups"), sorting::kPopups);
    KeepShowsWide(AddOnboarding(infirmary, kView.Offset(), kView.lens));
    infirmary.exit = AddRoomExit(infirmary, "InfirmaryExit", kExit, {QuestType::Infirmary});

    // The beds are there before the patients who are given them, and the storages before the gang that serves them.
    AddInfirmarySupplies(infirmary);
    AddInfirmaryBeds(infirmary);
    AddInfirmaryPatients(infirmary);
    AddInfirmaryStaff(infirmary);
    AddInfirmaryGang(infirmary);
    AddWayOut(infirmary, infirmary.exit);
}

}  // namespace content
