#pragma once

#include "foundation/core/singleton.h"

namespace engine {
class Camera;
}

namespace game {

/// Owns a level's main camera, and the follower whose rotation sets the angle of view.
class CameraManager : public KelvoStudio::Singleton<CameraManager> {
public:
    /// The follower has begun to turn.
    inline static engine::Event<engine::Transform&> onCameraRotated;

    // Authored.
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> cameraFollower;
};

}  // namespace game
