#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

enum class CamType { Follower, ZoneAvailable };

struct CamItem {
    CamType type = CamType::Follower;
    engine::Ref<engine::VirtualCamera> cam;
};

/// Switches between two kinds of virtual camera. It starts with the followers.
class CameraChanger : public KelvoStudio::Singleton<CameraChanger> {
public:
    // Authored.
    int higherPriority = 10;
    int lowerPriority = 1;
    engine::Ref<engine::CameraBrain> cameraBrain;
    std::vector<CamItem> cameras;

    /// Raises every camera of the type, and aims it at the target if one is given.
    void ChangeCam(CamType type, engine::Ref<engine::Transform> camTarget = {});

    // These mean the first camera of the type, if there is one.
    engine::Ref<engine::VirtualCamera> GetCameraBy(CamType type) const;
    void ChangeCameraBy(CamType type, engine::Vector3 followOffset, engine::Vector3 aimOffset);
    void ChangeFollower(CamType type, engine::Ref<engine::Transform> follower);

    static void ChangeTarget(engine::VirtualCamera& camera, engine::Ref<engine::Transform> target);

private:
    void OnStart() override { ChangeCam(CamType::Follower); }
};

}  // namespace game
