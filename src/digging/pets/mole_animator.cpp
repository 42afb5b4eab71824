/*
 * Routes clip events by name to MoleAnimator, and samples how far an object moves to report a
 * smoothed magnitude.
 */
#include "digging/pets/mole_animator.h"

#include "engine/core/time.h"
#include "engine/world/transform.h"

namespace game {

bool MoleAnimator::OnMessage(std::string_view name, const std::string& /*argument*/) {
    if (name == "OnEnterGround") {
        OnEnterGround();
    } else if (name == "OnGroundExit") {
        OnGroundExit();
    } else if (name == "OnGroundExitComplete") {
        OnGroundExitComplete();
    } else if (name == "OnHit") {
        OnHit();
    } else {
        return false;
    }
    return true;
}

// Without this the first sample would measure the distance from the world's origin.
void MovementAnalyzer::OnStart() { _lastPosition = GetTransform().Position(); }

void MovementAnalyzer::OnFrame() {
    _timer += engine::Time::Delta();
    if (_timer >= interval) {
        const engine::Vector3 position = GetTransform().Position();
        // With the defaults, 0.1 units in an interval gives 0.3, and anything from about 0.34 up
        // gives 1.
        currentMagnitude =
            engine::Clamp01(movementCurve.Evaluate(engine::Distance(position, _lastPosition)) * multiplier);
        _lastPosition = position;
        _timer = 0;
    }
    // Eased each frame, so listeners see no jump when a new sample arrives.
    smoothMagnitude = engine::Lerp(smoothMagnitude, currentMagnitude, engine::Time::Delta() * smoothness);
    onMagnitudeChanged.Raise(smoothMagnitude);
}

}  // namespace game
