#pragma once

#include "engine/world/component.h"

namespace engine {
class SplineFollower;
struct SplineMoveEvent;
}  // namespace engine

namespace game {

class CustomerBrain;
class CustomerRoad;
class RoadManager;
enum class QuestType;

/// Carries one customer along the roads: it keeps its distance, halts at the stopping points, and takes the least
/// crowded road at each fork.
class RoadController : public engine::Component {
public:
    /// It has halted at a stopping point, and waits for ResumeCustomerMovement.
    engine::Event<> onControlPointReached;

    // Authored.
    engine::Ref<engine::SplineFollower> splineController;
    engine::Ref<CustomerBrain> customerBrain;
    float speed = 0;

    // Set by the manager.
    engine::Ref<RoadController> roadControllerInFront;
    float maxFollowDistance = 0;

    /// Stays at the next road's end instead of going on.
    bool passOnce = false;
    bool isPaused = false;

    void Init(RoadManager& manager, CustomerRoad& road, QuestType questType);
    virtual void ResumeCustomerMovement();
    virtual void ControlCp(const engine::SplineMoveEvent& args);
    void AddOrRemoveCustomerToSpline(const engine::SplineMoveEvent& args);
    /// The least crowded road that follows this one. With none the controller pauses.
    engine::Ref<CustomerRoad> TryGetEmptySpline(const CustomerRoad& road);
    /// Takes the customer off the roads for good.
    void SetDisabled();

private:
    void OnFrame() override;
    void OnDisable() override;
    void ChangeSpeed();
    bool IsTooClose() const;
    engine::Ref<CustomerRoad> CurrentRoad() const;
    engine::Routine ChangeRoad();

    engine::Ref<RoadManager> _manager;
    bool _disabled = false;
};

}  // namespace game
