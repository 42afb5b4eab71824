/*
 * Runs the opening effects of a reward and the endless idle sway of its parts. Null entries in the
 * lists are skipped, and playing again restarts the idle motion from its first pose.
 */
#include "shop/rewards/world/reward_effect_helper.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "engine/world/transform.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/stealing/tween_animation_player.h"

namespace game {

void ShowItemEffectHelper::PlayIdleAnimation() {
    if (!targetTransform) return;
    engine::Transform& target = *targetTransform;
    // Earlier loops are ended before the pose is reset; otherwise they would go on moving the
    // target beside the new ones.
    engine::tween::KillOf(target);
    target.SetLocalPosition(engine::kZero);
    target.SetLocalEulerAngles(startFrom);
    engine::tween::LocalRotate(target, rotateTo, rotateDuration)
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
        .Target(target);
    // Yoyo runs out and back, so the default 1.5 seconds makes a 3 second bob, against 4.4 seconds
    // for the sway.
    engine::tween::LocalMove(target, moveAmount, moveDuration)
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
        .Target(target);
}

void RewardEffectHelper::PlayAnims() {
    for (const auto& animation : tweenAnimations) {
        if (animation) animation->SetActivity(true);
    }
    for (const auto& particle : particles) {
        if (!particle) continue;
        particle->GetObject().SetActive(true);
        particle->Play();
    }
    for (const auto& helper : showItemEffectHelpers) {
        if (helper) helper->PlayIdleAnimation();
    }
    for (const auto& panel : panels) {
        if (!panel) continue;
        // Put away first, so that the delayed call has a hidden panel to bring back.
        panel->ForceSetActivity(false, false, false);
        panel->SetActivityWithDelay(true, true, true);
    }
}

}  // namespace game
