/*
 * Oscillation sets the angle anew in each frame, while moving and turning run as tweens on the
 * model's transform. OnFrame compares the type and model with those last started, and on a change
 * stops the old tweens before it starts new ones.
 */
#include "presentation/arcade/obstacle.h"

#include <algorithm>

#include "engine/engine.h"

namespace game {

void Obstacle::OnFrame() {
    if (type == Type::Oscillation) Oscillate();
    if (model == _currentModel && type == _currentType) return;
    StopMotion();
    StartMotion();
}

void Obstacle::StartMotion() {
    _currentModel = model;
    _currentType = type;
    if (type == Type::Moving || type == Type::Both) Move();
    if (type == Type::Rotating || type == Type::Both) Rotate();
}

void Obstacle::StopMotion() {
    // Must run before StartMotion overwrites _currentModel, or the old model's tweens would go on.
    if (_currentModel) engine::tween::KillOf(_currentModel->GetTransform());
    if (model) engine::tween::KillOf(model->GetTransform());
}

void Obstacle::Oscillate() {
    const float swing = static_cast<float>(std::sin(engine::Time::Now() * speed * 2 * engine::kPi));
    engine::Vector3 angles = model->GetTransform().EulerAngles();
    // Maps the sine from -1..1 to 0..1: at time 0 the model is midway between the angles, and at
    // speed 0.5 it reaches lastAngle at 0.5 seconds.
    angles.z = engine::Lerp(oscillation.firstAngle, oscillation.lastAngle, (swing + 1) / 2);
    model->GetTransform().SetEulerAngles(angles);
}

void Obstacle::Rotate() {
    engine::Vector3 halfTurn = engine::kZero;
    halfTurn[static_cast<int>(rotating.angles)] = 180;
    engine::tween::Rotate(model->GetTransform(), halfTurn, speed).Ease(easeType).Loops(engine::Tween::kForever);
}

void Obstacle::Move() {
    // The target starts as zero, so the first leg leads to the local origin.
    engine::tween::LocalMove(model->GetTransform(), _currentTargetPosition, speed)
        .Ease(easeType)
        .OnComplete(this, [this] { OnArrived(); });
}

void Obstacle::OnArrived() {
    const std::vector<engine::Vector3>& waypoints = moving.waypoints;
    if (waypoints.empty()) return;
    // Finds the point just reached in the list. Both the last waypoint and no match lead to the
    // front, so A and B are visited as origin, A, B, A.
    auto next = std::ranges::find_if(waypoints, [this](engine::Vector3 point) {
        return engine::SqrDistance(point, _currentTargetPosition) < 1e-10f;
    });
    if (next != waypoints.end()) ++next;
    _currentTargetPosition = next == waypoints.end() ? waypoints.front() : *next;
    Move();
}

}  // namespace game
