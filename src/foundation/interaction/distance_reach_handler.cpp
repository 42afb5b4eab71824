/*
 * Measures the distance to one target per frame while enabled, and raises onReach at most once for
 * each Track call, since reaching the target ends the tracking.
 */
#include "foundation/interaction/distance_reach_handler.h"

#include "engine/engine.h"

namespace game {

void DistanceReachHandler::Track(engine::Transform& point, float distance) {
    _targetTransform = true;
    _transform = point;
    _triggerDistance = distance;
    SetEnabled(true);
}

void DistanceReachHandler::Track(engine::Vector3 position, float distance) {
    _targetTransform = false;
    _position = position;
    _triggerDistance = distance;
    SetEnabled(true);
}

void DistanceReachHandler::Untrack() {
    _transform = nullptr;
    _position = engine::kZero;
    SetEnabled(false);
}

void DistanceReachHandler::OnFrame() {
    // The flag tells a lost target object from a fixed position, which needs no transform. Losing
    // the object ends tracking without raising onReach.
    if (_targetTransform && !_transform) return Untrack();
    const engine::Vector3 target = _targetTransform ? _transform->Position() : _position;
    if (engine::Distance(GetTransform().Position(), target) > _triggerDistance) return;
    // First, so that a listener can track the next point.
    Untrack();
    onReach.Raise();
}

}  // namespace game
