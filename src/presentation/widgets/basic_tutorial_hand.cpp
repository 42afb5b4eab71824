/*
 * Shows a tutorial hand as either a pulsing or a tapping object, and places it. Both Move
 * overloads and MoveWithTween first call SetActivity(true, false), which ends a pulse; Fit only
 * reparents the hand and keeps its form.
 */
#include "presentation/widgets/basic_tutorial_hand.h"

#include "engine/engine.h"

namespace game {

void BasicTutorialHand::SetActivity(bool state, bool isTween) {
    GetObject().SetActive(state);
    // The pulse loops forever, so it has to be killed here, also before a new one starts on the
    // same transform.
    engine::tween::Kill(*tweenHand);
    if (state && isTween) {
        // Grows from 1 to 1.2 in 0.6 seconds and shrinks back in another 0.6.
        engine::tween::Scale(tweenHand->GetTransform(), 1.2f, 0.6f)
            .From(1.0f)
            .Ease(engine::Ease::Linear)
            .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
            .Id(*tweenHand);
    }
    SetActiveTweenHand(isTween);
}

void BasicTutorialHand::Fit(engine::Transform& target, engine::Vector3 localPos) {
    GetTransform().SetParent(&target);
    GetTransform().SetLocalPosition(localPos);
}

void BasicTutorialHand::Move(engine::Vector2 pos) {
    SetActivity(true, false);
    GetTransform().SetPosition({pos, 0});
}

void BasicTutorialHand::Move(const engine::Transform& target, engine::Vector2 offset) {
    Move(engine::Vector2(target.Position()) + offset);
}

void BasicTutorialHand::MoveWithTween(engine::Vector2 pos, float duration) {
    SetActivity(true, false);
    engine::tween::Move(GetTransform(), {pos, 0}, duration).Ease(engine::Ease::OutCubic);
}

void BasicTutorialHand::SetActiveTweenHand(bool b) {
    tweenHand->SetActive(b);
    animatedHand->SetActive(!b);
}

}  // namespace game
