#pragma once

#include <functional>

#include "presentation/camera/custom_camera_controller.h"

namespace game {

class VirtualCameraActivityEffect;

/// The close view of the player at work on a station.
class DailyQuestCamera : public CustomCameraController {
public:
    static constexpr float TrackSeconds = 0.5f;

    // Authored.
    engine::Ref<VirtualCameraActivityEffect> effect;

    /// On takes the view, off gives it back.
    void SetCamera(bool state);
    /// Calls back, when given, once the camera has had time to move, whichever way it goes.
    void StartTrack(bool isForward, std::function<void()> onActionComplete);

private:
    engine::Routine TrackRoutine(std::function<void()> onActionComplete);
};

}  // namespace game
