#include "content/scenes/dig.h"

#include "content/scenes/dig/level_control.h"
#include "content/scenes/dig/dig_player.h"
#include "content/scenes/dig/ladders.h"
#include "content/scenes/level.h"
#include "content/screens/info_bubbles.h"
#include "content/screens/regions.h"
#include "content/screens/sorting.h"
#include "content/templates/onboarding.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/light.h"
#include "foundation/managers/light_manager.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/main_camera_controller.h"

namespace content {
namespace {

void AddScenery(DigLevel& dig) {
    dig.layout = LoadPrisonLayout(dig.IsSecond() ? "dig2" : "dig");
    dig.scenery = AddPrisonScenery(dig.scene.Add("Prison"), dig.layout);
    dig.lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
}

void AddCameras(Level& level) {
    engine::SceneObject& eye = level.scene.Add("MainCamera");
    eye.AddComponent<engine::AudioListener>();
    auto& controller = eye.AddComponent<game::MainCameraController>();
    controller.mainCamera = eye.AddComponent<engine::Camera>();
    controller.cameraBrain = eye.AddComponent<engine::CameraBrain>();
    level.references.mainCameraController = controller;

    auto& manager = AddLevelManager<game::CameraManager>(level.scene, "CameraManager");
    manager.mainCam = controller.mainCamera;
    manager.cameraFollower = manager.GetObject().AddChild("CameraFollower").GetTransform();

    auto& view = level.scene.Add("FollowCamera").AddComponent<engine::VirtualCamera>();
    view.follow = view.lookAt = level.references.playerTransform;
    view.body.followOffset = plan::kYardView.Offset();
    view.lens = plan::kYardView.lens;
    level.references.followerCamInGame = view;
}

void AddInterface(DigLevel& dig) {
    const auto canvas = kit::ScreenCanvas(dig.scene.Add("LevelCanvas"), sorting::kLevel);
    dig.canvas = canvas;
    dig.features = regions::AddFeatureColumn(canvas, "LevelFeatures", regions::kLeftFeatures);
    AddInfoBubbles(canvas, dig.scene.Add("WorldInfo"));
}

}  // namespace

// Components are created, and then started, in this order, unless they set an execution order.
void FurnishDig(Level& level) {
    DigLevel dig{level};
    AddScenery(dig);

    // The player.
    AddDigPlayer(dig);

    // Cameras.
    AddCameras(dig);

    // The level's controller and its clock.
    AddLevelControl(dig);
    AddEnvironment(dig);

    // Cells.

    // The tunnel.

    // Ladders.
    AddLadders(dig);

    // Inmates and fights.

    // Guards, extras and the gang.

    // The ways out.

    // Gems, rats, the mole and power-ups.

    // The day's work.

    // The interface.
    AddInterface(dig);
    AddDigScreens(dig);

    // The cut-scene and the tutorial.
    AddOnboarding(dig, plan::kYardView.Offset(), plan::kYardView.lens);
}

}  // namespace content
