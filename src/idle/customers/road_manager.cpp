/*
 * Creates customers from a road's template and keeps a front-first queue per road, in which a
 * newcomer follows the one ahead through roadControllerInFront. Enqueueing and dequeueing change
 * the queue and the road's currentCustomerCount together, so other code should not touch one
 * without the other.
 */
#include "idle/customers/road_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/spline/spline_follower.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_controller.h"

namespace game {

void RoadManager::OnStart() {
    for (const auto& road : customerRoads) customersPerRoad.try_emplace(road);
}

void RoadManager::CreateCustomer(CustomerRoad& road) {
    // Tested before instantiating, because EnqueueCustomer turns a full road down and the new
    // customer would be left in no queue.
    if (road.IsFull()) return;

    engine::SceneObject& customer = road.roadControllerTemplate->Instantiate();
    customer.GetTransform().SetParent(&GetTransform());
    RoadController& controller = *customer.GetComponent<RoadController>();
    controller.Init(*this, road, type);
    EnqueueCustomer(controller, road);
}

void RoadManager::EnqueueCustomer(RoadController& controller, CustomerRoad& road) {
    if (road.IsFull()) return;

    auto& queue = customersPerRoad[road];
    // The leader is read before the newcomer is appended; afterwards back() would be the newcomer
    // itself.
    if (!queue.empty()) controller.roadControllerInFront = queue.back();
    queue.emplace_back(controller);
    ++road.currentCustomerCount;
    controller.splineController->SetPath(road.roadSpline);
    controller.splineController->SetDistance(0);
}

void RoadManager::DequeueCustomer(RoadController& controller, CustomerRoad& road) {
    auto& queue = customersPerRoad[road];
    const auto place = std::find(queue.begin(), queue.end(), &controller);
    // A controller that is not queued here changes nothing, so dequeuing it twice lowers the count
    // once.
    if (place == queue.end()) return;

    // erase returns the element after the removed one, which is the customer directly behind.
    const auto behind = queue.erase(place);
    if (behind != queue.end()) (*behind)->roadControllerInFront = nullptr;
    --road.currentCustomerCount;
}

engine::Ref<CustomerRoad> RoadManager::FindCustomerRoadWithSpline(engine::Ref<engine::Spline> spline) const {
    const auto road = std::ranges::find_if(customerRoads, [&](const auto& each) { return each->roadSpline == spline; });
    return road != customerRoads.end() ? *road : nullptr;
}

bool RoadManager::HasControlPoint(engine::Ref<engine::SplinePoint> point) const {
    return std::ranges::find(stoppingCPs, point) != stoppingCPs.end();
}

}  // namespace game
