#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace game {

struct CameraShowData {
    engine::Ref<engine::Transform> target;
    float duration = 0;
};

/// The queue of things that the camera is to show.
class OnboardingCamController : public engine::Component {
public:
    void StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3 /*forward*/, float duration) {
        _queue.push_back({showTarget, duration});
    }
    int QueuedShowCount() const { return static_cast<int>(_queue.size()); }

private:
    std::vector<CameraShowData> _queue;
};

}  // namespace game
