#pragma once

#include <map>
#include <vector>

#include "foundation/core/singleton.h"
#include "quests/core/quest_type.h"

namespace engine {
class Spline;
class SplinePoint;
}  // namespace engine

namespace game {

class CustomerRoad;
class RoadController;

/// Creates a level's road customers, and keeps the queue of each road.
class RoadManager : public KelvoStudio::Singleton<RoadManager> {
public:
    RoadManager() { dontDestroy = false; }

    // Authored.
    /// The gap that customers keep.
    float maxFollowDistance = 0.2f;
    /// Where customers stop to be served.
    std::vector<engine::Ref<engine::SplinePoint>> stoppingCPs;
    std::vector<engine::Ref<CustomerRoad>> customerRoads;
    float eatDuration = 0;
    QuestType type{};

    /// Front first.
    std::map<engine::Ref<CustomerRoad>, std::vector<engine::Ref<RoadController>>> customersPerRoad;

    // A full road takes nobody.
    void CreateCustomer(CustomerRoad& road);
    void EnqueueCustomer(RoadController& controller, CustomerRoad& road);
    void DequeueCustomer(RoadController& controller, CustomerRoad& road);

    engine::Ref<CustomerRoad> FindCustomerRoadWithSpline(engine::Ref<engine::Spline> spline) const;
    bool HasControlPoint(engine::Ref<engine::SplinePoint> point) const;

private:
    void OnStart() override;
};

}  // namespace game
