#include "presentation/camera/face_target.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/world/system.h"
#include "engine/world/world.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {
namespace {

/// Billboards turn after the cameras have taken their places for the frame: turned before, on a level's first frame
/// they would face the way that the camera looked before it had a place, and be seen from behind.
class BillboardTurner : public engine::System {
    void Run(engine::Phase phase) override {
        if (phase != engine::Phase::Effects) return;
        FaceTarget::TurnAll();
        ImprovedFaceTarget::TurnAll();
    }
};

}  // namespace

void FaceTarget::TurnAll() {
    for (FaceTarget* billboard : engine::ActiveList<FaceTarget>::All()) billboard->Turn();
}

void FaceTarget::OnEnable() {
    engine::World::Get<BillboardTurner>();
    _listing.Set(this, true);
}

void FaceTarget::OnStart() {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) _camTransform = camera->GetTransform();
}

void FaceTarget::OnDisable() { _listing.Set(this, false); }

void FaceTarget::Turn() {
    if (_camTransform) GetTransform().SetRotation(_camTransform->Rotation());
}

void ImprovedFaceTarget::TurnAll() {
    for (ImprovedFaceTarget* billboard : engine::ActiveList<ImprovedFaceTarget>::All()) billboard->Turn();
}

void ImprovedFaceTarget::OnEnable() {
    engine::World::Get<BillboardTurner>();
    _listing.Set(this, true);
    listener->onStateUpdated.Add(this, &ImprovedFaceTarget::OnStateUpdated);
    // The listener may have been enabled, and have reported, first.
    if (listener->IsActiveAndEnabled() && LevelReferences::HasInstance()) OnStateUpdated(listener->IsStateActive());
}

void ImprovedFaceTarget::OnDisable() {
    _listing.Set(this, false);
    if (listener) listener->onStateUpdated.RemoveAll(this);
}

void ImprovedFaceTarget::Turn() {
    if (_camTransform && listener->IsStateActive()) target->SetRotation(_camTransform->Rotation());
}

void ImprovedFaceTarget::OnStateUpdated(bool isActive) {
    if (isActive) _camTransform = LevelReferences::Instance()->mainCameraController->MainCamera()->GetTransform();
}

}  // namespace game
