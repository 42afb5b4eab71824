#pragma once

#include <functional>

#include "engine/world/component.h"

namespace engine {
class SplineFollower;
class SplinePoint;
struct SplineMoveEvent;
}  // namespace engine

namespace game {

class Currency;

/// One flying icon: it swings out near its start, speeds to its goal, and returns to its pool.
class UISplineMovement : public engine::Component {
public:
    using Arrival = std::function<void(int amount, engine::Ref<Currency> currency)>;

    // Authored.
    engine::Ref<engine::SplineFollower> splineController;
    engine::Ref<engine::SplinePoint> startPoint;
    engine::Ref<engine::SplinePoint> halfPoint;
    engine::Ref<engine::SplinePoint> endPoint;

    void StartMovement(engine::Vector3 startPosition, engine::Vector3 endPosition, int amount,
                       engine::Ref<Currency> currency, Arrival onMoveComplete);
    void ChangeSpeed(float speed);

    // Bind both to the follower's report of a control point.
    void OnHalfComplete(const engine::SplineMoveEvent& event);
    void OnMoveComplete(const engine::SplineMoveEvent& event);

private:
    int _value = 0;
    engine::Ref<Currency> _currency;
    Arrival _onComplete;
};

}  // namespace game
