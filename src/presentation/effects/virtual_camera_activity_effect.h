#pragma once

#include "presentation/effects/effects_container.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Lets a camera compete for the view while it is on.
class VirtualCameraActivityEffect : public BaseAnimationEffect {
public:
    /// Below every authored camera.
    static constexpr int kInactivePriority = -100;

    // Authored.
    engine::Ref<engine::VirtualCamera> cam;
    int activePriority = 20;

    void PlayEffect() override;
    void ResetEffect() override;
};

}  // namespace game
