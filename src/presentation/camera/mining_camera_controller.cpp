/*
 * Drives the mine view's field of view and orthographic size from stamina and the power-up popup.
 * Each stamina update picks a target, moves the field of view part of the way there and sets the
 * size outright. Closing the popup starts a tween back to the default size, and stamina updates
 * are ignored until its callback clears the lock.
 */
#include "presentation/camera/mining_camera_controller.h"

#include <limits>

#include "digging/mining/mine_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr float kFirstFov = 5;
constexpr float kZoomBackDuration = 1;

float OneIfEmpty(float stamina) { return stamina < 0.01f ? 1 : stamina; }

}  // namespace

void MiningCameraController::OnEnable() {
    MineController::OnStaminaUpdated.Add(this, &MiningCameraController::StaminaUpdated);
    PowerUpPopup::OnPowerUpStateChanged.Add(this, &MiningCameraController::OnPopupStateChanged);
}

void MiningCameraController::OnDisable() {
    MineController::OnStaminaUpdated.RemoveAll(this);
    PowerUpPopup::OnPowerUpStateChanged.RemoveAll(this);
}

void MiningCameraController::Init() {
    currentFov = kFirstFov;
    SetFov(currentFov);
    targetFov = GetShowGroupData().target;
}

void MiningCameraController::StaminaUpdated(float current, float max) {
    if (_locked) return;
    if (_isMiningPopupOpen) {
        // One number serves both projections, so the popup view ignores stamina.
        _remappedValue = targetFov = data->popupGroup.target;
    } else {
        AimAtStamina(current, max);
    }
    LerpFov();
    SetOrtho(_remappedValue);
}

void MiningCameraController::AimAtStamina(float current, float max) {
    // A max of zero or less has no range to map, so the size is then the raw current value.
    const bool hasRange = max >= std::numeric_limits<float>::denorm_min();
    // With a min of 5 and a max of 7, 50 of 100 gives a size of 6.
    _remappedValue = hasRange ? data->min + (data->max - data->min) * current / max : current;
    const float spent = 1 - OneIfEmpty(current) / OneIfEmpty(max);
    targetFov = data->defaultGroup.target - spent * data->defaultGroup.offset;
}

void MiningCameraController::LerpFov() {
    // Closes a share of the gap on each update: 0.02 seconds at a speed of 5 covers a tenth of it.
    currentFov = engine::Lerp(currentFov, targetFov, engine::Time::Delta() * GetShowGroupData().lerpSpeed);
    SetFov(currentFov);
}

void MiningCameraController::OnPopupStateChanged(bool isActive) {
    _isMiningPopupOpen = isActive;
    // A close that arrives during the zoom back starts no second tween.
    if (isActive || _locked) return;
    _locked = true;
    SetOrthoTween(data->defaultGroup.target, kZoomBackDuration, [this] { _locked = false; });
}

}  // namespace game
