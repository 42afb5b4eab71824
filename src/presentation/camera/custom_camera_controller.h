#pragma once

#include <functional>

#include "engine/world/component.h"
#include "foundation/contracts/toggleable.h"
#include "presentation/camera/camera_order.h"

namespace engine {
class VirtualCamera;
}

namespace game {

struct CustomCameraSettings {
    engine::Vector3 followOffset = engine::kZero;
    float orthoSize = 0;
};

/// A virtual camera as a switch: on gives it its priority, off the negative of that.
class CustomCameraController : public engine::Component, public IToggleable {
public:
    // Authored.
    engine::Ref<engine::VirtualCamera> cam;
    float currentFov = 0;
    float targetFov = 0;

    engine::Ref<engine::VirtualCamera> Cam() const { return cam; }
    virtual int Order() const { return CameraOrder::CustomCameraOrder; }

    /// Switches the camera whatever the stored state is.
    void OnToggleState(bool state, IToggleable& toggleable) override;

    void SetFov(float value);
    void SetTargetFov(float value) { targetFov = value; }
    float CurrentOrthoSize() const;
    void SetOrtho(float value);
    void SetOrthoTween(float to, float duration, std::function<void()> onComplete = {});
    void LoadCameraSettings(const CustomCameraSettings&) {}
};

/// The close view of a fight.
class FightCameraController : public CustomCameraController {
public:
    int Order() const override { return CameraOrder::Fighting; }
};

}  // namespace game
