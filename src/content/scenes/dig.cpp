#include "content/scenes/dig.h"

#include "content/art/character/character_rig.h"
#include "content/art/mesh_builder.h"
#include "content/scenes/level.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/main_camera_controller.h"

namespace content {
namespace {

using namespace palette;

void AddYard(Level& level) {
    MeshBuilder yard;
    yard.Box({60, 1, 60}, kGrass).At(0, -0.55f, 0);
    yard.Box({14.2f, 0.1f, 12.2f}, kConcreteDark).At(0, -0.07f, -1);
    yard.Box({1.94f, 0.2f, 1.94f}, kConcrete, 0.04f).At(-6, -0.1f, -6).Repeat(7, {2, 0, 0}).Repeat(6, {0, 0, 2});
    yard.Box({30, 3, 0.6f}, kWall).Grounded().At(0, 0, 5.3f);
    yard.Box({30, 0.3f, 0.9f}, kWallTrim, 0.05f).At(0, 3.1f, 5.3f);
    level.scene.Add("Yard").AddComponent<engine::MeshRenderer>().mesh = yard.Build("Yard");
}

void AddPlayer(Level& level) {
    engine::SceneObject& player = level.scene.Add("Player", engine::kZero, {0, 180, 0});
    AddCharacter(player.AddChild("Model"), PlayerLook());
    level.references.playerTransform = player.GetTransform();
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
    view.body.followOffset = {0, 11, -10};
    level.references.followerCamInGame = view;
}

}  // namespace

void FurnishDig(Level& level) {
    AddYard(level);
    AddPlayer(level);
    AddCameras(level);
}

}  // namespace content
