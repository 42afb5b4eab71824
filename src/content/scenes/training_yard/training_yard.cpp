/*
 * Furnishes a level as the training yard by running it through a chain of stages that share one
 * TrainingYardLevel. Each stage leaves references there for later ones, such as the canvases, the
 * slots and the way out, so the order of calls in FurnishTrainingYard matters. AddCameras sets up
 * the three views and returns the work camera, which is then given to the trainee's listener.
 */
#include "content/scenes/training_yard/training_yard.h"

#include "content/characters/player.h"
#include "content/scenes/dig/cameras.h"
#include "content/scenes/room_exit.h"
#include "content/scenes/training_yard/training_yard_plan.h"
#include "content/screens/sorting.h"
#include "content/screens/training_screens.h"
#include "content/templates/onboarding.h"
#include "content/templates/training_player.h"
#include "content/templates/training_stations.h"
#include "content/training/schedule.h"
#include "engine/camera/virtual_camera.h"
#include "minigames/daily_training/daily_quest_camera.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "minigames/daily_training/player_quest_item_listener.h"
#include "presentation/effects/virtual_camera_activity_effect.h"

namespace content {
namespace {

using namespace training_yard_plan;
using engine::SceneObject;

/// The whole deck from above while he walks; close on him while he works, tightening as he tires; closer still, and
/// lower, while he celebrates.
game::DailyQuestCamera& AddCameras(TrainingYardLevel& yard) {
    AddLevelCameras(yard, SpecOf(kView));
    engine::VirtualCamera& follower = *yard.references.followerCamInGame;
    // Both targets are this fixed object and not the player, so his walking doesn't move the view.
    follower.follow = follower.lookAt = yard.scene.Add("CameraFocus", kViewCentre).GetTransform();

    // Read once and passed to both close cameras, so it has to be filled by now. That is why the
    // player is added before AddCameras is called.
    const engine::Ref<engine::Transform> player = yard.references.playerTransform;
    SceneObject& workView = yard.scene.Add("WorkCamera");
    auto& workCam = AddVirtualCamera(workView, player, {.offset = kWorkOffset, .lens = kView.lens, .aim = kWorkAim},
                                     game::VirtualCameraActivityEffect::kInactivePriority);
    auto& work = workView.AddComponent<game::DailyQuestCamera>();
    work.cam = workCam;
    work.followerCam = follower;
    // The same offset the camera was built with, so that the tightening starts from the view
    // already on screen. Change the two together.
    work.defaultOffset = kWorkOffset;
    auto& effect = workView.AddComponent<game::VirtualCameraActivityEffect>();
    effect.cam = workCam;
    effect.activePriority = game::CameraOrder::DollyTrack;
    work.effect = effect;

    SceneObject& celebrationView = yard.scene.Add("CelebrationCamera");
    auto& celebration = celebrationView.AddComponent<game::CelebrateCamera>();
    celebration.cam =
        AddVirtualCamera(celebrationView, player, {.offset = kCelebrationOffset, .lens = kView.lens, .aim = kWorkAim},
                         -game::CameraOrder::CelebrateCameraOrder);
    return work;
}

}  // namespace

void FurnishTrainingYard(Level& level) {
    // The Level part is copied from level, and yard itself ends with this call, so nothing built
    // here may keep a pointer to it.
    TrainingYardLevel yard{level};
    // Both canvases come before the stages: the training panel and the leave question are built on
    // the popups, and AddTrainingScreens uses both.
    yard.canvas = kit::ScreenCanvas(yard.scene.Add("TrainingCanvas"), sorting::kLevel);
    yard.popups = kit::ScreenCanvas(yard.scene.Add("TrainingPopups"), sorting::kPopups);

    // The schedule starts first: the loader and the reward panel ask it whether a training is ready.
    game::DailyQuestController& schedule = AddDailyQuestController(yard.scene, training::References());
    yard.schedule = schedule;
    schedule.dailyQuestUIHandler = &training::AddTrainingPanel(*yard.popups);

    AddTrainingGrounds(yard);
    game::PlayerBrain& player = AddPlayer(yard, kArrival, 180);
    yard.player = player;
    const training::TrainingPlayer trainee = training::AddTrainingPlayer(player);
    trainee.listener.dailyQuestCamera = AddCameras(yard);
    AddOnboarding(yard, kView.Offset(), kView.lens);

    // Stations go before screens, because the hints point at the first slot and at the way out,
    // which are made here.
    AddTrainingStations(yard);
    AddTrainingScreens(yard);
}

}  // namespace content
