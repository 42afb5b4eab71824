#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Spline;
class Template;
}  // namespace engine

namespace game {

class CustomerCheckout;

/// A path on which customers walk in single file. It sits on its spline's object.
class CustomerRoad : public engine::Component {
public:
    enum class RoadState { Full, Idle, Empty };

    // Authored.
    std::string id = "customer";
    bool isSpawner = false;
    /// Draws each interval from min to max seconds.
    bool spawnRandomly = false;
    float min = 1;
    float max = 3;
    /// Of a customer, with a RoadController on its root.
    engine::Ref<engine::Template> roadControllerTemplate;
    /// Takes as many customers as fit on the path.
    bool autoConfigMaxCustomerCount = true;
    int maxCustomerCount = 0;
    float spawnTime = 1.5f;
    /// The wait before the first interval.
    float delayTime = 1.5f;
    std::vector<engine::Ref<CustomerRoad>> connectedRoads;
    /// A short connector, which is judged by the roads that it leads to.
    bool isBridge = false;
    /// Customers leave the world at its end.
    bool isLastRoad = false;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<game::CustomerCheckout> customerCheckout;

    /// Taken from the object at the start.
    engine::Ref<engine::Spline> roadSpline;
    /// Kept by the manager.
    int currentCustomerCount = 0;

    engine::Ref<game::CustomerCheckout> CustomerCheckout() const { return customerCheckout; }
    /// Works the state out anew.
    RoadState CurrentRoadState();
    bool IsFull() { return CurrentRoadState() == RoadState::Full; }

private:
    void OnCreate() override;
    void OnStart() override;
    void ChangeSpawnTime();
    engine::Routine SpawnRoutine();

    RoadState _currentRoadState = RoadState::Empty;
};

}  // namespace game
