#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/asset.h"

namespace engine {
class Animator;
}

namespace game {

struct AnimationWeightPair {
    bool triggerDisabled = false;
    std::string triggerKey;
    /// An animator layer.
    int weightIndex = 0;
};

/// Maps trigger keys to the animator layers that show them, and blends those layers in and out.
class AnimationWeightController : public engine::Asset {
public:
    std::vector<AnimationWeightPair> pairs;

    /// Fires the key's trigger and blends its layers to the weight, cancelling the blends that ran under the id.
    void SetTriggerAndWeight(engine::Animator& animator, std::string_view key, float duration, int tweenId,
                             float weight) const;
    static void SetWeightWithTween(engine::Animator& animator, float duration, int index, float value, int tweenId);
    /// Takes every layer above the base to 0; at once without a duration.
    void SetDefaultWeight(engine::Animator& animator, int tweenId, float duration = 0) const;
};

}  // namespace game
