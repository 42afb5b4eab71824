#pragma once

#include "digging/mining/look_direction.h"
#include "foundation/core/singleton.h"

namespace engine {
class Camera;
}

namespace game {

class DirectionData;

/// Owns a level's main camera, and the follower whose rotation sets the angle of view.
class CameraManager : public KelvoStudio::Singleton<CameraManager> {
public:
    /// The follower has begun to turn.
    inline static engine::Event<engine::Transform&> onCameraRotated;

    // Authored.
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> cameraFollower;
    engine::Ref<DirectionData> directionData;

    engine::Ref<engine::Camera> MainCam() const { return mainCam; }
    engine::Ref<engine::Transform> CameraFollower() const { return cameraFollower; }

    /// Where `target` lies on the screen, seen from `main`. A diagonal counts as vertical.
    LookDirection GetLookDirection(engine::Vector3 main, engine::Vector3 target) const;
    /// The yaw at which a digger faces that way on the screen.
    float GetMiningRotation(LookDirection mineDirection) const;

    void RotateCamera(engine::Vector3 euler, float duration);
    void RotateCamera(const engine::Transform& tr, float duration);
    void RotateCameraInstant(const engine::Transform& mineRotator);
};

}  // namespace game
