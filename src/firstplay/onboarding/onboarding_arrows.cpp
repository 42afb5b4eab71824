/*
 * Places the tutorial arrows and settles each frame whether they are drawn. A follower arrow is
 * moved to the player and then turned to its target, whereas a show arrow is moved to the target
 * itself. Init has to run before a follower arrow gets a target, as it supplies the player's
 * transform.
 */
#include "firstplay/onboarding/onboarding_arrows.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "foundation/levels/level_references.h"

namespace game {

void OnboardingArrow::CheckRendererVisibility() {
    if (!target) return;
    // Exactly at the limit counts as close: with a distance of 2 the arrow is hidden at 2 and
    // drawn at 2.1.
    const bool visible =
        !hideRendererWhenClosed || engine::Distance(GetTransform().Position(), target->Position()) > distance;
    if (image) image->SetEnabled(visible);
    if (renderer) renderer->SetEnabled(visible);
}

void OnboardingFollowerArrow::Init(LevelReferences& levelReferences) {
    SetActivity(false);
    _playerTransform = levelReferences.playerTransform;
    GetTransform().SetParent(nullptr);
}

void OnboardingFollowerArrow::ShowTarget(engine::Ref<engine::Transform> showTarget) {
    SetActivity(true);
    SetTarget(showTarget);
}

void OnboardingFollowerArrow::OnAfterFrame() {
    if (!target) return;
    // Moved before it is turned, so that the direction is taken from the new position.
    GetTransform().SetPosition(_playerTransform->Position() + engine::kUp * offsetY);
    GetTransform().LookAt(target->Position(), _up);
}

void OnboardingShowArrow::StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3, float distanceY) {
    SetTarget(showTarget);
    offsetY = distanceY;
    SetActivity(true);
    Tick();
}

void OnboardingShowArrow::SetAnimationSpeed() { animator->SetFloat("Speed", animationSpeed); }

void OnboardingShowArrow::Tick() {
    CheckRendererVisibility();
    if (target) GetTransform().SetPosition(target->Position() + engine::kUp * offsetY);
}

}  // namespace game
