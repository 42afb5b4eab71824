/*
 * Switches a virtual camera through its priority and adjusts its lens, at once or over time.
 * Order() is virtual, so a derived camera changes its rank and keeps the switching.
 */
#include "presentation/camera/custom_camera_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "presentation/audio/sound_manager.h"

namespace game {

void CustomCameraController::OnToggleState(bool state, IToggleable&) {
    if (state) SoundManager::Instance()->PlaySound("camera");
    // This gives 40 or -40 here, and 70 or -70 for a fight; when off, the camera ranks below any
    // with a positive priority.
    cam->SetPriority(state ? Order() : -Order());
}

void CustomCameraController::SetFov(float value) { cam->lens.fieldOfView = value; }

float CustomCameraController::CurrentOrthoSize() const { return cam->lens.orthographicSize; }

void CustomCameraController::SetOrtho(float value) { cam->lens.orthographicSize = value; }

void CustomCameraController::SetOrthoTween(float to, float duration, std::function<void()> onComplete) {
    // Starts from the present size, so the view does not jump.
    engine::tween::Between(this, CurrentOrthoSize(), to, duration, [this](float size) { SetOrtho(size); })
        .Ease(engine::Ease::Linear)
        .OnComplete(std::move(onComplete));
}

}  // namespace game
