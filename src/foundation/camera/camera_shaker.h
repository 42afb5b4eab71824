#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Shakes a virtual camera for a while by turning up its noise.
class CameraShaker : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::VirtualCamera> virtualCamera;

    /// Replaces a running shake.
    void ShakeCamera(float intensity, float duration);

private:
    void OnEnable() override;
    engine::Routine Shake(float intensity, float duration);

    engine::RoutineHandle _shakeRoutine;
};

class MultipleCameraShaker : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<CameraShaker>> cameraShakers;

    void ShakeCamera(float intensity, float duration);
};

}  // namespace game
