/*
 * Turns the object each frame so that its forward axis points away from the target, then drops the
 * Euler angles that a lock excludes. The turn has to come first, since it sets the whole rotation.
 */
#include "foundation/camera/target_looker.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/levels/level_references.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {

void TargetLooker::OnStart() {
    if (!target) target = LevelReferences::Instance()->mainCameraController->GetTransform();
}

void TargetLooker::OnAfterFrame() {
    if (!target) return;
    const engine::Vector3 away = GetTransform().Position() - target->Position();
    GetTransform().SetForward(away);
    if (lockX) KeepOnlyAngle(engine::kRight);
    if (lockY) KeepOnlyAngle(engine::kUp);
    if (lockZ) KeepOnlyAngle(engine::kForward);
    if (hideRendererWhenClose)
        GetComponentInChildren<engine::MeshRenderer>()->SetEnabled(engine::Length(away) > closingDistance);
}

void TargetLooker::KeepOnlyAngle(engine::Vector3 axis) {
    // The unit axis zeroes the other two angles: (10, 40, 0) times kUp leaves (0, 40, 0).
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() * axis);
}

}  // namespace game
