/*
 * Translates between world points, screen directions and yaw for mining, and turns the follower
 * that sets the view.
 */
#include "presentation/camera/camera_manager.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "presentation/camera/look_detection.h"

namespace game {
namespace {

constexpr float kRestAfterTurn = 0.15f;

}  // namespace

LookDirection CameraManager::GetLookDirection(engine::Vector3 main, engine::Vector3 target) const {
    // The target becomes the origin: with main at (100, 100) and target at (300, 120) on the
    // screen, the difference is (-200, -20), which gives Right.
    return LookDetection::TowardsOrigin(mainCam->WorldToScreenPoint(main) - mainCam->WorldToScreenPoint(target));
}

float CameraManager::GetMiningRotation(LookDirection mineDirection) const {
    // With a camera yaw of 90, an offset of 180 and a table angle of 270, the sum is 540 and the
    // result 180. One subtraction is enough for sums up to 720.
    const float yaw = mainCam->GetTransform().EulerAngles().y + directionData->offset +
                      LookDetection::GetValue(mineDirection, *directionData);
    return yaw > 360 ? yaw - 360 : yaw;
}

void CameraManager::RotateCamera(engine::Vector3 euler, float duration) {
    engine::tween::NewSequence(this)
        .Append(engine::tween::Rotate(*cameraFollower, euler, duration).Ease(engine::Ease::InOutQuad))
        .AppendInterval(kRestAfterTurn);
    onCameraRotated.Raise(*cameraFollower);
}

void CameraManager::RotateCamera(const engine::Transform& tr, float duration) {
    RotateCamera(tr.EulerAngles(), duration);
}

// Raises no onCameraRotated, unlike RotateCamera.
void CameraManager::RotateCameraInstant(const engine::Transform& mineRotator) {
    cameraFollower->SetRotation(mineRotator.Rotation());
}

}  // namespace game
