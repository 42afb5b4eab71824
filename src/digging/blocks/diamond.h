#pragma once

#include <functional>

#include "engine/math/curve.h"
#include "engine/world/component.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// The prize that spins in a cell until the player has dug his way up to it.
class Diamond : public engine::Component {
public:
    // Authored.
    int amount = 0;
    /// The eases of its flight, over the ground and in height.
    engine::Curve XZtween;
    engine::Curve heightTween;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::SceneObject> model;

    void StartIdle();
    /// Flies to the player. `onComplete` runs on arrival, just ahead of the payment.
    void DoCollect(std::function<void()> onComplete = {});

private:
    void OnStart() override { StartIdle(); }
    void Pay();
};

}  // namespace game
