#include "presentation/camera/face_target.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {

void FaceTarget::OnStart() {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) _camTransform = camera->GetTransform();
}

void FaceTarget::OnAfterFrame() {
    if (_camTransform) GetTransform().SetRotation(_camTransform->Rotation());
}

void ImprovedFaceTarget::OnEnable() {
    listener->onStateUpdated.Add(this, &ImprovedFaceTarget::OnStateUpdated);
    // The listener may have been enabled, and have reported, first.
    if (listener->IsActiveAndEnabled() && LevelReferences::HasInstance()) OnStateUpdated(listener->IsStateActive());
}

void ImprovedFaceTarget::OnDisable() {
    if (listener) listener->onStateUpdated.RemoveAll(this);
}

void ImprovedFaceTarget::OnAfterFrame() {
    if (_camTransform && listener->IsStateActive()) target->SetRotation(_camTransform->Rotation());
}

void ImprovedFaceTarget::OnStateUpdated(bool isActive) {
    if (isActive) _camTransform = LevelReferences::Instance()->mainCameraController->MainCamera()->GetTransform();
}

}  // namespace game
