/*
 * Sets up the level's cameras and leaves their controllers in the DigLevel for later steps. The
 * shared level cameras come first, because their manager supplies the follower that the mining
 * camera tracks. The fight camera hangs on the player and the riding camera on a cart. These last
 * three each start at the negative of their camera order.
 */
#include "content/scenes/dig/cameras.h"

#include "content/flags.h"
#include "content/scenes/dig.h"
#include "engine/camera/dolly.h"
#include "engine/engine.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/dolly_cart_controller.h"
#include "presentation/camera/mining_camera_controller.h"

namespace content {
namespace {

namespace order = game::CameraOrder;

// The default target is the upper limit, and its offset is the whole span, 6 - 4.8 = 1.2, so it
// follows a change to either limit. The popup target is a plain number and has to be kept between
// them by hand.
void AuthorZoom(game::MiningCameraData& data) {
    data.min = 4.8f;
    data.max = 6;
    // The riding camera takes the field of view for its size, so both cover the same range.
    data.defaultGroup = {.target = data.max, .lerpSpeed = 6, .offset = data.max - data.min};
    data.popupGroup = {.target = 5.4f, .lerpSpeed = 6};
}

void AuthorRide(game::DollyCartData& data) {
    data.duration = 0.7f;
    data.ease = engine::Ease::InOutSine;
}

void AddMiningCamera(DigLevel& dig, engine::Transform& follower) {
    engine::SceneObject& object = dig.scene.Add("MiningCamera");
    auto& controller = object.AddComponent<game::MiningCameraController>();
    controller.data = engine::Assets::Define<game::MiningCameraData>("MiningCameraData", AuthorZoom);
    controller.cam = AddVirtualCamera(object, follower, SpecOf(plan::kMineView), -order::MiningCameraOrder);
    controller.cam->body.binding = engine::VirtualCamera::Binding::TargetHeading;
    dig.miningCamera = controller;
}

void AddFightCamera(DigLevel& dig) {
    engine::SceneObject& object = dig.scene.Add("FightCamera");
    auto& controller = object.AddComponent<game::FightCameraController>();
    // With the fight point a direct child of the player, half its local position is the middle
    // between the two: 2 ahead gives 1 ahead. The centre then moves and turns with him.
    const engine::Vector3 halfway = dig.references.playerFightPoint->LocalPosition() / 2.0f;
    engine::Transform& between =
        dig.references.playerTransform->GetObject().AddChild("FightCenter", halfway).GetTransform();
    controller.cam = AddVirtualCamera(object, between, SpecOf(plan::kFightView), -order::Fighting);
    dig.fightCamera = controller;
}

void AddDolly(DigLevel& dig) {
    engine::SceneObject& object = dig.scene.Add("Dolly");
    auto& dolly = object.AddComponent<game::DollyCartController>();
    dolly.dollyCartData = engine::Assets::Define<game::DollyCartData>("DollyCartData", AuthorRide);
    dolly.activityInvoker = flags::AddInvoker(object, "dolly_riding");
    dolly.smoothPath = object.AddComponent<engine::DollyPath>();
    // Fixes only the number of waypoints; their places stay at the defaults here.
    dolly.smoothPath->waypoints.resize(3);

    engine::SceneObject& rider = object.AddChild("DollyCamera");
    dolly.cart = rider.AddComponent<engine::DollyCart>();
    dolly.cart->path = dolly.smoothPath;
    const CameraSpec spec{
        .offset = engine::kZero, .lens = plan::kCellView.lens, .aim = plan::kMineView.aim, .damping = 0};
    // With no follower, offset or damping, the camera sits right on the cart. Its lens is the cell
    // view's and its aim the mine view's.
    dolly.vCam = AddVirtualCamera(rider, nullptr, spec, -order::DollyTrack);
    dig.references.dollyCartController = dolly;
}

}  // namespace

CameraSpec SpecOf(const plan::View& view) { return {.offset = view.Offset(), .lens = view.lens, .aim = view.aim}; }

void AddDigCameras(DigLevel& dig) {
    const game::CameraManager& manager = AddLevelCameras(dig, SpecOf(plan::kYardView));
    AddMiningCamera(dig, *manager.cameraFollower);
    AddFightCamera(dig);
    AddDolly(dig);
}

}  // namespace content
