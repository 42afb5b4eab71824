/*
 * Runs a looping tween sequence in which dots rise and fall in turn. SetAnimation ignores a
 * repeated state, so a running wave is not restarted; switching off kills the sequence and puts
 * the dots back at height 0.
 */
#include "presentation/ui/dot_loading_animator.h"

#include "engine/engine.h"

namespace game {

void DotLoadingAnimator::SetAnimation(bool state) {
    if (state == _currentState) return;
    _currentState = state;
    if (state) return StartAnimate();

    _sequence.Kill();
    for (const engine::Ref<engine::SceneObject>& dot : dots) {
        if (!dot) continue;
        const engine::Vector3 position = dot->GetTransform().LocalPosition();
        // The kill can leave a dot in mid-air, so its height is reset and its x and z are kept.
        dot->GetTransform().SetLocalPosition({position.x, 0, position.z});
    }
}

void DotLoadingAnimator::StartAnimate() {
    _sequence.Kill();
    _sequence = engine::tween::NewSequence(this);
    float time = 0;
    for (const engine::Ref<engine::SceneObject>& dot : dots) {
        // Each falls while the next one rises.
        engine::Transform& transform = dot->GetTransform();
        _sequence.Insert(time, engine::tween::LocalMoveY(transform, upDistance, duration).Ease(engine::Ease::OutQuad));
        time += duration;
        _sequence.Insert(time, engine::tween::LocalMoveY(transform, 0, duration).Ease(engine::Ease::InQuad));
    }
    // With three dots and a duration of 1, the rises start at 0, 1 and 2, the last fall ends at 4,
    // and the pause makes the loop 6 long.
    _sequence.AppendInterval(2 * duration).Loops(engine::Tween::kForever);
}

}  // namespace game
