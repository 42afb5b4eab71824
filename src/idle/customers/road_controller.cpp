/*
 * Drives one customer along its road, keeps its distance from the one in front, and hands it to
 * the next road at the end. OnFrame sets the follower's speed from the gap and from isPaused,
 * which both control-point stops and a failed search for a road set. ChangeRoad picks the next
 * road with TryGetEmptySpline and moves the customer between the manager's queues. Init must come
 * first, as it supplies the manager that the rest relies on.
 */
#include "idle/customers/road_controller.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/spline/spline_follower.h"
#include "idle/customers/customer_brain.h"
#include "idle/customers/customer_road.h"
#include "idle/customers/road_manager.h"

namespace game {
namespace {

constexpr float kSpeedTolerance = 0.1f;
constexpr float kRetryInterval = 1;
constexpr int kImpassable = std::numeric_limits<int>::max();

/// How crowded a road is to somebody who is about to enter it. A bridge counts the best road beyond it too.
int Crowding(const CustomerRoad& road) {
    if (!road.isBridge) return road.currentCustomerCount;

    int least = kImpassable;
    for (const auto& beyond : road.connectedRoads) {
        // The 1 is the customer about to enter. With one on the bridge, a road holding 3 of 5
        // gives 5 and fits, while one holding 5 of 5 gives 7 and is skipped. If none fits,
        // kImpassable remains and the bridge is never chosen.
        const int sum = road.currentCustomerCount + beyond->currentCustomerCount + 1;
        if (sum <= beyond->maxCustomerCount) least = std::min(least, sum);
    }
    return least;
}

}  // namespace

void RoadController::Init(RoadManager& manager, CustomerRoad& road, QuestType questType) {
    _manager = manager;
    maxFollowDistance = manager.maxFollowDistance;

    engine::SplineFollower& follower = *splineController;
    // The check keeps a repeated Init from adding the handler twice, which would handle each event
    // twice.
    if (!follower.onControlPointReached.HasListeners())
        follower.onControlPointReached.Add(this, &RoadController::ControlCp);
    if (!follower.onEndReached.HasListeners())
        follower.onEndReached.Add(this, &RoadController::AddOrRemoveCustomerToSpline);
    ChangeSpeed();

    customerBrain->Init(road, questType);
}

// Ends a ChangeRoad that is still waiting, which could otherwise move the customer after it was
// disabled.
void RoadController::OnDisable() { StopAllRoutines(); }

void RoadController::OnFrame() {
    if (IsTooClose() || isPaused) {
        splineController->speed = 0;
    } else if (std::abs(splineController->speed - speed) > kSpeedTolerance) {
        ChangeSpeed();
    }
}

bool RoadController::IsTooClose() const {
    if (!roadControllerInFront || roadControllerInFront->_disabled) return false;

    // The first of a road may still remember whom it followed on the road before.
    const auto& queue = _manager->customersPerRoad[CurrentRoad()];
    if (!queue.empty() && queue.front() == this) return false;
    // Both distances are measured along a path, so they compare only on the same road. At 6 and 5
    // with a limit of 1.5, the gap of 1 is too close.
    return roadControllerInFront->splineController->Distance() - splineController->Distance() < maxFollowDistance;
}

void RoadController::ChangeSpeed() {
    splineController->speed = speed;
    splineController->clamping = engine::SplineClamping::Clamp;
}

engine::Ref<CustomerRoad> RoadController::CurrentRoad() const {
    return _manager->FindCustomerRoadWithSpline(splineController->Path());
}

void RoadController::ControlCp(const engine::SplineMoveEvent& args) {
    if (isPaused || !_manager->HasControlPoint(args.point)) return;
    isPaused = true;
    splineController->Pause();
    // Raised after the pause is in place, so a listener may call ResumeCustomerMovement at once.
    onControlPointReached.Raise();
}

void RoadController::ResumeCustomerMovement() {
    splineController->Play();
    isPaused = false;
}

void RoadController::AddOrRemoveCustomerToSpline(const engine::SplineMoveEvent&) {
    // The stop at a road's last point may already have taken the customer off the roads.
    if (!_disabled) StartRoutine(ChangeRoad());
}

// Waits out any stop, then retries once per interval until a road has room. A last road needs no
// successor and the customer is destroyed there.
engine::Routine RoadController::ChangeRoad() {
    while (isPaused) co_await engine::EndOfFrame();

    const engine::Ref<CustomerRoad> road = CurrentRoad();
    engine::Ref<CustomerRoad> next = TryGetEmptySpline(*road);
    while (!next && !road->isLastRoad) {
        co_await engine::Seconds(kRetryInterval);
        next = TryGetEmptySpline(*road);
    }
    // Uses up the flag and leaves the customer in its present queue for this one time.
    if (std::exchange(passOnce, false)) co_return;

    _manager->DequeueCustomer(*this, *road);
    if (road->isLastRoad) {
        engine::Destroy(GetObject());
    } else {
        _manager->EnqueueCustomer(*this, *next);
    }
}

engine::Ref<CustomerRoad> RoadController::TryGetEmptySpline(const CustomerRoad& road) {
    engine::Ref<CustomerRoad> best;
    int least = kImpassable;
    for (const auto& candidate : road.connectedRoads) {
        if (candidate->IsFull() || !candidate->GetObject().ActiveInHierarchy()) continue;
        // The strict comparison lets the first listed road win a tie, and rejects a bridge rated
        // kImpassable.
        if (const int crowding = Crowding(*candidate); crowding < least) {
            best = candidate;
            least = crowding;
        }
    }
    // Holds the customer at speed 0 through OnFrame while nothing is free, and lets it go once a
    // road is found.
    isPaused = !best;
    return best;
}

void RoadController::SetDisabled() {
    // Set first, so that the customer behind no longer keeps its distance and a later end-of-road
    // event is ignored.
    _disabled = true;
    _manager->DequeueCustomer(*this, *CurrentRoad());
    splineController->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace game
