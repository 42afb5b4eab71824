#pragma once

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace game {

/// One link of a stack that trails behind its carrier.
class StackNode : public engine::Component {
public:
    float followSpeed = 30;
    engine::Vector3 offset{0, 0.18f, 0};
    engine::Ref<engine::Transform> connected;
    /// Keeps up at once instead of easing.
    bool isJumping = false;

private:
    void OnPhysicsStep() override;
};

}  // namespace game
