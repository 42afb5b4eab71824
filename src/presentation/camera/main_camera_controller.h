#pragma once

#include <functional>

#include "engine/world/component.h"

namespace engine {
class Camera;
class CameraBrain;
}  // namespace engine

namespace game {

/// Owns a level's real camera and its brain. The view is orthographic while the player digs.
class MainCameraController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::CameraBrain> cameraBrain;

    engine::Ref<engine::Camera> MainCamera() const { return mainCamera; }
    engine::Ref<engine::CameraBrain> CameraBrain() const { return cameraBrain; }

    /// Through the running level's camera.
    static engine::Vector3 WorldToScreenPoint(engine::Vector3 position);

    void ChangeCameraMode(bool isOrtho);

    float GetBlendDuration() const;
    void SetBlendDuration(float value);
    void ResetBlendDuration() { SetBlendDuration(_defaultBlendDuration); }

    /// Whatever camera the action switches to is cut to, not blended to.
    void SetBlendZeroForAction(const std::function<void()>& action);
    /// The same, and cuts go on for the duration.
    void SetBlendZeroForAction(std::function<void()> action, float duration);
    /// Cuts to the live camera at once.
    void ForceUpdateCameraBrain(float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine CutFor(std::function<void()> action, float duration);

    float _defaultBlendDuration = 0;
};

}  // namespace game
