#pragma once

#include <functional>

#include "presentation/camera/custom_camera_controller.h"

namespace game {

class DollyCartController;
class VirtualCameraActivityEffect;

/// The close view of the player at work on a station. It follows with the station's offset and narrows as his
/// stamina runs out, so the view tightens as he tires.
class DailyQuestCamera : public CustomCameraController {
public:
    static constexpr float TrackSeconds = 0.5f;

    // Authored.
    /// The yard's camera that follows the player while he walks.
    engine::Ref<engine::VirtualCamera> followerCam;
    engine::Ref<DollyCartController> dollyCartController;
    /// Switches this camera on and off.
    engine::Ref<VirtualCameraActivityEffect> effect;
    /// For a station without an offset of its own.
    engine::Vector3 defaultOffset{0, 1, 9};
    /// At empty stamina.
    float fov = 50;
    /// Added at full stamina.
    float fovRange = 10;

    /// On takes the view, off gives it back.
    void SetCamera(bool state);
    /// Calls back, when given, once the camera has had time to move, whichever way it goes.
    void StartTrack(bool isForward, std::function<void()> onActionComplete);
    void SetFovByRatio(float ratio);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCameraValueUpdated(bool useCustomOffset, engine::Vector3 offset);
    engine::Routine TrackRoutine(std::function<void()> onActionComplete);
};

/// Takes the view while the player celebrates the finished training.
class CelebrateCamera : public CustomCameraController {
public:
    int Order() const override { return CameraOrder::CelebrateCameraOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCelebrationStateChanged(bool state) { OnToggleState(state, *this); }
};

}  // namespace game
