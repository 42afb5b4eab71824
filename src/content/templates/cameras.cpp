/*
 * Builds a level's camera rig: a real camera with a brain that blends between virtual cameras, a
 * manager beside it, and a virtual camera that follows the player. AddLevelCameras makes the main
 * camera and its manager first, then the follow camera, and leaves both cameras in
 * level.references. Both steps read level.references.playerTransform as they run, so it must be
 * set before the call.
 */
#include "content/templates/cameras.h"

#include "content/layers.h"
#include "content/scenes/level.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera_brain.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_order.h"
#include "presentation/camera/look_detection.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/scene/followers.h"

namespace content {
namespace {

constexpr float kBlendSeconds = 0.6f;

game::DirectionData& Directions() {
    return engine::Assets::Define<game::DirectionData>("DirectionData", [](game::DirectionData& data) {
        using enum game::LookDirection;
        data.group = {{Up, {180}}, {Down, {180, 0, 360}}, {Right, {270}}, {Left, {90}}};
    });
}

game::CameraManager& AddMainCamera(Level& level) {
    engine::SceneObject& eye = level.scene.Add("MainCamera");
    eye.AddComponent<engine::AudioListener>();
    auto& controller = eye.AddComponent<game::MainCameraController>();
    controller.mainCamera = eye.AddComponent<engine::Camera>();
    // The mask is inverted: this camera draws each layer except kPreview, so whatever is on that
    // layer stays out of the level's view.
    controller.mainCamera->cullingMask = ~engine::LayerMask::Of({layers::kPreview});
    // Every view is framed for the usual phone; a taller one sees as far across and more above and below.
    controller.mainCamera->narrowestAspect = kFramedAspect;
    controller.cameraBrain = eye.AddComponent<engine::CameraBrain>();
    controller.cameraBrain->SetDefaultBlendTime(kBlendSeconds);
    level.references.mainCameraController = controller;

    auto& manager = AddLevelManager<game::CameraManager>(level.scene, "CameraManager");
    manager.mainCam = controller.mainCamera;
    manager.directionData = Directions();
    engine::SceneObject& follower = manager.GetObject().AddChild("CameraFollower");
    // This object hangs under the manager and not under the player, so it needs the component to
    // keep up.
    follower.AddComponent<game::TransformFollower>().target = level.references.playerTransform;
    manager.cameraFollower = follower.GetTransform();
    return manager;
}

/// Lets scenery notice that the camera is inside it.
void AddViewTrigger(engine::SceneObject& camera) {
    camera.SetTag("FollowerCam");
    camera.SetLayer(layers::kCamera);
    camera.AddComponent<engine::SphereCollider>().SetTrigger(true);
    // Kinematic, so that gravity and collisions cannot move the object, whose place belongs to the
    // virtual camera.
    camera.AddComponent<engine::Rigidbody>().isKinematic = true;
}

}  // namespace

engine::VirtualCamera& AddVirtualCamera(engine::SceneObject& object, engine::Ref<engine::Transform> subject,
                                        const CameraSpec& spec, int priority) {
    auto& camera = object.AddComponent<engine::VirtualCamera>();
    camera.follow = camera.lookAt = subject;
    // The line of sight runs from this offset to the aim, so the two together set the angle: an
    // offset of {0, 10, -8} with an aim of {0, 1, 0} looks along {0, -9, 8}.
    camera.body.followOffset = spec.offset;
    camera.aim.trackedOffset = spec.aim;
    // Equal, so that the angle never changes.
    camera.body.damping = camera.aim.damping = spec.damping;
    camera.lens = spec.lens;
    camera.SetPriority(priority);
    return camera;
}

game::CameraManager& AddLevelCameras(Level& level, const CameraSpec& follow) {
    game::CameraManager& manager = AddMainCamera(level);
    engine::SceneObject& object = level.scene.Add("FollowCamera");
    level.references.followerCamInGame =
        AddVirtualCamera(object, level.references.playerTransform, follow, game::CameraOrder::Default);
    AddViewTrigger(object);
    return manager;
}

}  // namespace content
