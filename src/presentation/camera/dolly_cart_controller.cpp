/*
 * Drives a cart along a path while a virtual camera looks at a target. ShowTarget sets the path
 * and target, switches activity on and starts a tween, whose end switches activity off and calls
 * the caller back. The routines that follow moving points or copy a field of view run once a frame
 * while _isShowing holds and then end by themselves, so they must be started after the ride is
 * switched on.
 */
#include "presentation/camera/dolly_cart_controller.h"

#include "engine/camera/dolly.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/camera/camera_order.h"

namespace game {

// Makes 0 and 1 the two ends of a path of any length, which the tween relies on.
void DollyCartController::OnStart() { cart->units = engine::DollyCart::Units::Normalized; }

void DollyCartController::ShowTarget(Point target, bool isForward, Action onComplete,
                                     engine::Ref<engine::VirtualCamera> fovTargetCam) {
    ShowTarget(target, smoothPath, isForward, dollyCartData->duration, dollyCartData->delay, dollyCartData->ease,
               std::move(onComplete), fovTargetCam);
}

void DollyCartController::ShowTarget(Point target, engine::Ref<engine::DollyPath> path, bool isForward, float duration,
                                     float delay, engine::Ease ease, Action onComplete,
                                     engine::Ref<engine::VirtualCamera> fovTargetCam) {
    // SetTriplePointPositions moves the points of smoothPath, whichever path is given here.
    cart->path = path;
    SetVirtualCamLookAt(target);
    // Comes before SetFovWhileShowing, because CopyFov ends as soon as it finds _isShowing false.
    SetActivity(true);
    SetPositionWithTween(isForward, duration, delay, ease, [this, onComplete = std::move(onComplete)] {
        // Activity goes off before the callback, so a callback that starts another ride does not
        // have it switched off again.
        SetActivity(false);
        if (onComplete) onComplete();
    });
    if (fovTargetCam) SetFovWhileShowing(fovTargetCam);
}

void DollyCartController::SetActivity(bool state) {
    vCam->SetPriority(state ? CameraOrder::DollyTrack : -CameraOrder::DollyTrack);
    onDollyCartActivity.Raise(state);
    activityInvoker->SetActiveState(state);
    _isShowing = state;
}

void DollyCartController::SetPositionWithTween(bool isForward, float duration, float delay, engine::Ease ease,
                                               Action onComplete) {
    // Finds the old tween by the id that the new one is given below. Left running, it would write
    // the cart's position against the new one.
    engine::tween::Kill(GetObject());
    const float from = isForward ? 0 : 1;
    // At once, or the camera would wait out the delay wherever the last ride left it.
    SetCardPosition(from);
    // Forward runs from 0 to 1, backward from 1 to 0.
    engine::tween::Between(this, from, 1 - from, duration, [this](float position) { SetCardPosition(position); })
        .Ease(ease)
        .Delay(delay)
        .Id(GetObject())
        .OnComplete(std::move(onComplete));
}

void DollyCartController::KillProcess() {
    engine::tween::Kill(GetObject());
    // The killed tween no longer reaches its completion, so activity has to be switched off here.
    SetActivity(false);
}

void DollyCartController::SetTriplePointPositions(Point start, Point mid, Point end, bool setWhileShowing) {
    if (!setWhileShowing) return SetTriplePointPositions(start->Position(), mid->Position(), end->Position());
    // Only one routine may write the waypoints, or two sets of points would compete each frame.
    StopRoutine(_pointsRoutine);
    _pointsRoutine = StartRoutine(FollowPoints(start, mid, end));
}

void DollyCartController::SetTriplePointPositions(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end) {
    SetPoints(*smoothPath, start, mid, end);
}

engine::Routine DollyCartController::FollowPoints(Point start, Point mid, Point end) {
    while (_isShowing) {
        // The false makes this a single write of the present positions; true would start another
        // routine.
        SetTriplePointPositions(start, mid, end, false);
        co_await engine::NextFrame();
    }
}

void DollyCartController::SetPoints(engine::DollyPath& path, engine::Vector3 start, engine::Vector3 mid,
                                    engine::Vector3 end) {
    // The path needs at least three waypoints, or at() throws; further ones stay as they are.
    path.waypoints.at(0).position = start;
    path.waypoints.at(1).position = mid;
    path.waypoints.at(2).position = end;
    // The cached distances belong to the old points, and a normalized position depends on them.
    path.InvalidateDistanceCache();
}

void DollyCartController::SetCardPosition(float position) { cart->position = position; }

engine::Routine DollyCartController::ResetRoutine() {
    // Waits so that the reset comes after the frame's other work.
    co_await engine::EndOfFrame();
    ResetPosition();
}

void DollyCartController::SetVirtualCamLookAt(Point target) { vCam->lookAt = target; }

void DollyCartController::SetFov(float value) { vCam->lens.fieldOfView = vCam->lens.orthographicSize = value; }

void DollyCartController::SetFovWhileShowing(engine::Ref<engine::VirtualCamera> cam) {
    StopRoutine(_fovRoutine);
    _fovRoutine = StartRoutine(CopyFov(cam));
}

engine::Routine DollyCartController::CopyFov(engine::Ref<engine::VirtualCamera> cam) {
    while (_isShowing) {
        // Read anew each frame, so the ride keeps up with a field of view that is itself changing.
        SetFov(cam->lens.fieldOfView);
        co_await engine::NextFrame();
    }
}

}  // namespace game
