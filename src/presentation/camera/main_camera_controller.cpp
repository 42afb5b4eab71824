/*
 * Switches the main camera between orthographic and perspective when the mining status changes,
 * and lets callers turn camera blends into cuts. A cut works by setting the brain's default blend
 * time to zero, running the action and putting back the time read beforehand. The immediate form
 * restores it before returning, the timed form from a routine after the wait.
 */
#include "presentation/camera/main_camera_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "foundation/levels/level_references.h"
#include "prison/player/player_brain.h"

namespace game {

// Taken once at creation; ResetBlendDuration goes back to this value whatever has been set since.
void MainCameraController::OnCreate() { _defaultBlendDuration = GetBlendDuration(); }

void MainCameraController::OnEnable() {
    PlayerBrain::OnMiningStatusChanged.Add(this, &MainCameraController::ChangeCameraMode);
}

void MainCameraController::OnDisable() { PlayerBrain::OnMiningStatusChanged.RemoveAll(this); }

engine::Vector3 MainCameraController::WorldToScreenPoint(engine::Vector3 position) {
    return LevelReferences::Instance()->mainCameraController->mainCamera->WorldToScreenPoint(position);
}

void MainCameraController::ChangeCameraMode(bool isOrtho) { mainCamera->orthographic = isOrtho; }

float MainCameraController::GetBlendDuration() const { return cameraBrain->DefaultBlendTime(); }
void MainCameraController::SetBlendDuration(float value) { cameraBrain->SetDefaultBlendTime(value); }

void MainCameraController::SetBlendZeroForAction(const std::function<void()>& action) {
    const float blendDuration = GetBlendDuration();
    SetBlendDuration(0);
    if (action) action();
    SetBlendDuration(blendDuration);
}

void MainCameraController::SetBlendZeroForAction(std::function<void()> action, float duration) {
    StartRoutine(CutFor(std::move(action), duration));
}

void MainCameraController::ForceUpdateCameraBrain(float duration) {
    SetBlendZeroForAction([this] { cameraBrain->ManualUpdate(); }, duration);
}

engine::Routine MainCameraController::CutFor(std::function<void()> action, float duration) {
    // Read before the zero is written, as this is what comes back after the wait: with a blend of
    // 2 and a duration of 0.5, the action runs at 0 and 2 returns half a second later.
    const float blendDuration = GetBlendDuration();
    SetBlendDuration(0);
    if (action) action();
    co_await engine::Seconds(duration);
    SetBlendDuration(blendDuration);
}

}  // namespace game
