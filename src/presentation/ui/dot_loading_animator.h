#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace game {

/// Sends a wave through a row of dots for as long as something is loading.
class DotLoadingAnimator : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::SceneObject>> dots;
    float upDistance = 1;
    /// Of one rise, and of one fall.
    float duration = 1;

    void SetAnimation(bool state);
    void StartAnimate();

private:
    void OnDisable() override { SetAnimation(false); }

    engine::Sequence _sequence;
    bool _currentState = false;
};

}  // namespace game
