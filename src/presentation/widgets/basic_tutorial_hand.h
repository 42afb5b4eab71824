#pragma once

#include "engine/world/component.h"

namespace game {

/// The hand that tutorials point at controls with. It either pulses or plays its tapping animation.
class BasicTutorialHand : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> tweenHand;
    engine::Ref<engine::SceneObject> animatedHand;

    void SetActivity(bool state, bool isTween);
    void Fit(engine::Transform& target, engine::Vector3 localPos);

    // These show the tapping hand. Positions are the screen's.
    void Move(engine::Vector2 pos);
    void Move(const engine::Transform& target, engine::Vector2 offset);
    void MoveWithTween(engine::Vector2 pos, float duration);

private:
    void SetActiveTweenHand(bool b);
};

}  // namespace game
