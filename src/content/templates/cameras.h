#pragma once

#include <string>

#include "engine/camera/virtual_camera.h"

namespace game {
class CameraManager;
}

namespace content {

struct Level;

/// Width over height of the screen that the scenes' views are framed for, the usual phone's.
inline constexpr float kFramedAspect = 9.0f / 16.0f;

/// Where a camera stands and what it sees, measured from its subject.
struct CameraSpec {
    engine::Vector3 offset;
    engine::Lens lens;
    /// The point in the middle of the screen.
    engine::Vector3 aim = engine::kZero;
    /// Seconds to catch up with the subject.
    float damping = 0.35f;
};

/// A virtual camera that keeps its angle on a subject. Switched off, a camera has the negative of its priority.
engine::VirtualCamera& AddVirtualCamera(engine::SceneObject& object, engine::Ref<engine::Transform> subject,
                                        const CameraSpec& spec, int priority);

/// What every level needs: the main camera, its manager, and the camera that follows the player. Add the player first.
game::CameraManager& AddLevelCameras(Level& level, const CameraSpec& follow);

}  // namespace content
