/*
 * Swings a door by its animator when the player's collider enters or leaves the trigger. The
 * animation comes first, then the camera is raised and the popup shown if the opener type asks for
 * them; leaving undoes these in the same order. Types without a camera, Custom among them, just
 * animate.
 */
#include "prison/doors/door_opener.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "presentation/ui/popup.h"

namespace game {
namespace {

constexpr engine::AnimationId kOpen = "Open";
// Indexed by AnimationType, so the order must match the enum: Type2 has the value 1 and picks
// "Type2". A value past the end makes at() throw.
constexpr std::array<engine::AnimationId, 3> kTypeTriggers{"Type1", "Type2", "Type3"};
constexpr int kLookerOrder = 100;

bool IsPlayer(const engine::Collider& collider) { return collider.GetObject().Tag() == "IdlePlayer"; }

}  // namespace

void DoorOpener::OnStart() {
    _animator = GetComponent<engine::Animator>();
    _animator->SetTrigger(kTypeTriggers.at(static_cast<size_t>(animationType)));
}

void DoorOpener::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    _animator->SetBool(kOpen, true);
    if (!HasCamera()) return;
    lookerCamera->SetPriority(kLookerOrder);
    cameraBrain->SetDefaultBlendTime(cameraChangeSpeed);
    if (HasPopup()) ChosenPopup().Show();
}

void DoorOpener::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    _animator->SetBool(kOpen, false);
    if (HasCamera()) lookerCamera->SetPriority(-kLookerOrder);
    if (HasPopup()) ChosenPopup().Hide();
}

bool DoorOpener::HasCamera() const {
    return openerType == OpenerType::AnimatedWithCam || openerType == OpenerType::AnimatedWithCamAndUI;
}

bool DoorOpener::HasPopup() const {
    return openerType == OpenerType::AnimatedWithCamAndUI && target->GetObject().ActiveSelf();
}

Popup& DoorOpener::ChosenPopup() const { return uiType == UIType::UpgradeUI ? *upgradeUI : *hireUI; }

}  // namespace game
