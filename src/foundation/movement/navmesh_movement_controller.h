#pragma once

#include <functional>

#include "engine/world/component.h"

namespace engine {
class NavAgent;
}

namespace game {

/// One requested walk. Every callback may be empty.
struct NavmeshMovementData {
    engine::Vector3 position;
    std::function<void()> onReached;
    /// Seconds to wait before setting off.
    float delay = 0;
    std::function<void()> onMovementStarted;
    /// In every frame of the walk.
    std::function<void()> onMovement;
    /// In every frame of the delay.
    std::function<void()> onMovementWait;
};

/// How an arrival is corrected onto the exact point.
enum class SnapType { None, Tween, Instant };

struct NavmeshMovementConfig {
    /// Compared with the squared distance to the target.
    float distanceOffset = 0.2f;
    float snapDuration = 0.2f;
    SnapType snapType = SnapType::None;
};

/// Walks an agent to a point and reports each phase. A walk never gives up, so the point must be reachable.
class NavmeshMovementController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::NavAgent> agent;
    NavmeshMovementConfig config;

    engine::Ref<engine::NavAgent> Agent() const { return agent; }

    /// A walk that is under way goes on too: call ClearAllMovements first to redirect.
    void MoveTo(NavmeshMovementData data);
    /// Stops the latest walk's callbacks. The agent keeps its destination, and a snap that has begun ends as usual.
    void ClearAllMovements();

    void Warp(const engine::Transform& target);
    void Warp(engine::Vector3 position);
    void SetSpeed(float speed);
    void SetAgentState(bool state);
    /// Whether others give the agent a wide berth, or next to none.
    void SetAgentRadius(bool state);

private:
    engine::Routine Move(NavmeshMovementData data);
    void Arrive(const NavmeshMovementData& data);

    engine::RoutineHandle _movementRoutine;
};

}  // namespace game
