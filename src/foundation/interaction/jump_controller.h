#pragma once

#include "foundation/interaction/interaction_handler.h"

namespace game {

/// Something low that characters step up on. It sits on its collider's own object.
class JumpObstacle : public engine::Component {
public:
    // Authored.
    float targetY = 0.5f;

    float TargetY() const { return targetY; }
};

/// Lifts a character's model to the highest obstacle that it stands in.
class JumpController : public InteractionHandler<JumpObstacle> {
public:
    // Authored.
    engine::Ref<engine::Transform> jumpTarget;
    float duration = 0.2f;

private:
    void ChangeAction(bool state, bool animated) override;
    void OnItemAdded(JumpObstacle&) override {}
    void OnItemRemoved(JumpObstacle&) override {}
};

}  // namespace game
