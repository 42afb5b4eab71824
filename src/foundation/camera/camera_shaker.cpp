#include "foundation/camera/camera_shaker.h"

#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"

namespace game {

// A shake that was cut short by switching the object off must not linger.
void CameraShaker::OnEnable() { virtualCamera->noise.amplitudeGain = 0; }

void CameraShaker::ShakeCamera(float intensity, float duration) {
    if (!GetObject().ActiveInHierarchy()) return;
    StopRoutine(_shakeRoutine);
    _shakeRoutine = StartRoutine(Shake(intensity, duration));
}

engine::Routine CameraShaker::Shake(float intensity, float duration) {
    virtualCamera->noise.amplitudeGain = intensity;
    co_await engine::Seconds(duration);
    virtualCamera->noise.amplitudeGain = 0;
}

void MultipleCameraShaker::ShakeCamera(float intensity, float duration) {
    for (const auto& shaker : cameraShakers) shaker->ShakeCamera(intensity, duration);
}

}  // namespace game
