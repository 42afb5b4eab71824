#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class ActivityStateItem;

/// Ticks as a timing bar's pointer passes given positions, once for each in every sweep.
class TimingBarHapticHandler {
public:
    // Authored. The points are for developers: the test point jumps to the trigger point at each tick.
    engine::Ref<engine::Transform> triggerPoint, testPoint, resetPoint;
    engine::Ref<ActivityStateItem> objectActivityItem;  ///< Nothing ticks unless it is active.
    std::string soundId = "finger_click";
    bool visualizeActive = false;
    float hapticTriggerOffset = 0.05f;  ///< The least time between two ticks.
    std::vector<float> hapticValues;

    void LoadLatestValue(float min);
    void TickHaptic(float value);
    void TriggerVisualize();

private:
    void Rearm();
    void Fire();

    std::vector<float> _executeValues;
    /// True while the value is not rising.
    bool _isForward = false;
    float _latestValue = 0;
};

}  // namespace game
