/*
 * Each blend is a tween under the caller's id, so one Kill ends those that an earlier call
 * started. SetTriggerAndWeight and SetDefaultWeight kill before they start new tweens; the other
 * order would end the new ones too.
 */
#include "presentation/animation/animation_weight_controller.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace game {
namespace {

/// A layer below this weight is not worth a blend.
constexpr float kFaintWeight = 0.05f;

}  // namespace

void AnimationWeightController::SetTriggerAndWeight(engine::Animator& animator, std::string_view key, float duration,
                                                    int tweenId, float weight) const {
    engine::tween::Kill(tweenId);
    std::set<int> blended;
    for (const AnimationWeightPair& pair : pairs) {
        if (pair.triggerKey != key) continue;
        if (!pair.triggerDisabled) animator.SetTrigger(key);
        // Pairs may share a key and a layer: pairs on layers 1, 1 and 2 start two blends, not
        // three.
        if (blended.insert(pair.weightIndex).second) {
            SetWeightWithTween(animator, duration, pair.weightIndex, weight, tweenId);
        }
    }
}

// Kills nothing, so older blends of the layer must be ended first.
void AnimationWeightController::SetWeightWithTween(engine::Animator& animator, float duration, int index, float value,
                                                   int tweenId) {
    const auto get = [&animator, index] { return animator.LayerWeight(index); };
    const auto set = [&animator, index](float weight) { animator.SetLayerWeight(index, weight); };
    engine::tween::Float(&animator, get, set, value, duration).Id(tweenId);
}

void AnimationWeightController::SetDefaultWeight(engine::Animator& animator, int tweenId, float duration) const {
    engine::tween::Kill(tweenId);
    // With a duration of 0.3, a layer at 0.04 drops to 0 at once, while one at 0.6 blends.
    for (int layer = 1; layer < animator.LayerCount(); ++layer) {
        if (duration <= 0 || animator.LayerWeight(layer) < kFaintWeight) {
            animator.SetLayerWeight(layer, 0);
        } else {
            SetWeightWithTween(animator, duration, layer, 0, tweenId);
        }
    }
}

}  // namespace game
