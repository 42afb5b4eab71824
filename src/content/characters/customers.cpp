/*
 * Equips customers and lays out the roads that some of them follow. Both kinds of customer get the
 * same body, looks and request bubbles, and the road kind is then handed to a spline follower
 * instead of its agent. Roads hang under a manager, which collects them and their stopping points;
 * Connect chains them and SpawnOn makes one a source of customers.
 */
#include "content/characters/customers.h"

#include "content/characters/appearances.h"
#include "content/characters/body.h"
#include "content/economy/upgrades.h"
#include "content/templates/carrying.h"
#include "engine/navigation/nav_agent.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_controller.h"
#include "idle/customers/road_manager.h"
#include "idle/requests/request_ui.h"
#include "idle/stacks/stack_listeners.h"

namespace content {
namespace {

constexpr float kCustomerSpeed = 2.2f;
/// Room for a body and what it carries.
constexpr float kQueueGap = 1.1f;
constexpr float kEatDuration = 6;

}  // namespace

void FurnishCustomer(game::CustomerBrain& brain, std::vector<std::string_view> carries) {
    // Has to come first, since it creates the stats helper that the stack takes below.
    AddCharacterBody(brain, game::CharacterType::Customer, kCustomerSpeed, upgrades::kCustomer);
    brain.appearanceAttributeGroup = appearances::Inmates();
    brain.skinProperty = game::SquidSkinProperty::Custom;
    brain.requestUIController = AddRequestBubbles(brain.GetObject());
    // With nothing to carry, the brain's stacker and action helper are left unset here.
    if (carries.empty()) return;

    brain.stacker =
        AddStack(brain.GetObject(), {.currencies = std::move(carries), .stats = brain.characterPersistDataHelper});
    // Customers are handed their items; they do not help themselves from the zones that they pass.
    brain.stacker->disabled = true;
    brain.stackActionHelper = brain.stacker->GetComponent<game::StackActionHelper>();
}

void FurnishRoadCustomer(game::CustomerBrain& brain, std::vector<std::string_view> carries) {
    FurnishCustomer(brain, std::move(carries));
    // The agent would otherwise compete with the spline follower for the customer's position.
    brain.agent->SetEnabled(false);

    auto& controller = brain.GetObject().AddComponent<game::RoadController>();
    controller.splineController = brain.GetObject().AddComponent<engine::SplineFollower>();
    controller.customerBrain = brain;
    controller.speed = kCustomerSpeed;
    brain.roadController = controller;
}

game::RoadManager& AddRoadManager(engine::SceneObject& object, game::QuestType type) {
    auto& manager = object.AddComponent<game::RoadManager>();
    manager.type = type;
    manager.maxFollowDistance = kQueueGap;
    manager.eatDuration = kEatDuration;
    return manager;
}

game::CustomerRoad& AddRoad(game::RoadManager& manager, std::string name, const std::vector<RoadPoint>& points) {
    engine::SceneObject& object = manager.GetObject().AddChild(std::move(name));
    auto& spline = object.AddComponent<engine::Spline>();
    // Stops from all roads go into the manager's one list in the order they are added, so the
    // order of the AddRoad calls, and of the points in each, sets the order of the stops.
    for (const RoadPoint& point : points) {
        engine::SplinePoint& added = spline.AddPoint(point.position);
        if (point.stops) manager.stoppingCPs.emplace_back(added);
    }

    auto& road = object.AddComponent<game::CustomerRoad>();
    road.isLastRoad = true;
    // Takes the last point, so the list of points must not be empty.
    road.endPoint = spline.points.back()->GetTransform();
    manager.customerRoads.emplace_back(road);
    return road;
}

// Can be called several times for one road: linking A to B and then to C leaves A with two ways
// on, and only A loses its mark as a last road.
void Connect(game::CustomerRoad& from, game::CustomerRoad& to) {
    from.isLastRoad = false;
    from.connectedRoads.emplace_back(to);
}

// Turns an existing road into a spawner; the interval's lower bound goes first.
void SpawnOn(game::CustomerRoad& road, engine::Template& customer, float minInterval, float maxInterval) {
    road.isSpawner = true;
    road.roadControllerTemplate = customer;
    road.spawnRandomly = true;
    road.min = minInterval;
    road.max = maxInterval;
}

}  // namespace content
