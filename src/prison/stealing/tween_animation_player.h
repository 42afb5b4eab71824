#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace game {

/// Plays and pauses a set of authored tweens together.
class TweenAnimationPlayer : public engine::Component {
public:
    // Authored.
    /// Each makes its tween, when the set is first played.
    std::vector<std::function<engine::Tween()>> tweenAnimations;

    void SetActivity(bool state);

private:
    std::vector<engine::Tween> _tweens;
};

}  // namespace game
