/*
 * Switches a character between animation and physics. SetSimulated flips the animator and the
 * bodies in opposite directions, while the colliders are switched separately.
 */
#include "presentation/effects/ragdoll_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/extensions/list_extensions.h"
#include "idle/characters/character_animator.h"

namespace game {
namespace {

// With a direction of length 1, a power of 2 gives an impulse of 20.
constexpr float kImpulsePerPower = 10;

}  // namespace

void RagdollController::FillRagdollPieces() { ragdollPieces = GetComponentsInChildren<engine::Rigidbody>(); }

void RagdollController::DeActivateRagdollPieces() {
    SetSimulated(false);
    SetColliders(false);
}

void RagdollController::ActivateRagdollPieces() {
    SetSimulated(true);
    SetColliders(true);
}

void RagdollController::ActivateWithForce(engine::Vector3 direction, float power) {
    // This comes before the impulse, since a kinematic body does not respond to forces.
    SetSimulated(true);
    KelvoStudio::ListExtensions::RandomElement(ragdollPieces)->AddImpulse(direction * power * kImpulsePerPower);
}

void RagdollController::SetSimulated(bool state) {
    animationController->SetAnimator(!state);
    for (const auto& piece : ragdollPieces) {
        piece->isKinematic = !state;
        piece->useGravity = state;
    }
}

void RagdollController::SetColliders(bool state) {
    // Every piece needs a collider on its own object, because the result is used without a test.
    for (const auto& piece : ragdollPieces) piece->GetComponent<engine::Collider>()->SetEnabled(state);
}

}  // namespace game
