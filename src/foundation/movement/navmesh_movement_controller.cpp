/*
 * Runs each walk as a routine: it counts down the delay, sets the agent going, watches the
 * distance in every frame, and passes to Arrive for the snap and the final callback. Only the
 * latest unfinished walk's handle is kept for stopping.
 */
#include "foundation/movement/navmesh_movement_controller.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"

namespace game {
namespace {

constexpr float kWideRadius = 0.5f;
constexpr float kSlimRadius = 0.05f;

void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void NavmeshMovementController::MoveTo(NavmeshMovementData data) {
    // A walk that ends inside this call may have started the next one, which must stay the one that can be stopped.
    if (const engine::RoutineHandle walk = StartRoutine(Move(std::move(data)))) _movementRoutine = walk;
}

// Leaves an empty handle behind, so the same walk is not stopped twice.
void NavmeshMovementController::ClearAllMovements() { StopRoutine(std::exchange(_movementRoutine, {})); }

void NavmeshMovementController::Warp(const engine::Transform& target) {
    Warp(target.Position());
    agent->GetTransform().SetRotation(target.Rotation());
}

void NavmeshMovementController::Warp(engine::Vector3 position) { agent->Warp(position); }
void NavmeshMovementController::SetSpeed(float speed) { agent->speed = speed; }
void NavmeshMovementController::SetAgentState(bool state) { agent->SetEnabled(state); }
void NavmeshMovementController::SetAgentRadius(bool state) { agent->radius = state ? kWideRadius : kSlimRadius; }

engine::Routine NavmeshMovementController::Move(NavmeshMovementData data) {
    // A delay of 0 skips the loop, and the walk sets off inside the MoveTo call. With a delay of
    // 0.05 and frames of 0.02 seconds it waits three frames.
    for (float elapsed = 0; elapsed < data.delay;) {
        elapsed += engine::Time::Delta();
        Call(data.onMovementWait);
        co_await engine::NextFrame();
    }

    // SetAgentState may have switched the agent off, so it is enabled before it gets its
    // destination.
    agent->SetEnabled(true);
    Call(data.onMovementStarted);
    agent->SetStopped(false);
    agent->SetDestination(data.position);

    // The distance is squared, so an offset of 0.2 means arrival within about 0.45 units. A target
    // already that near goes straight to Arrive, without onMovement.
    while (engine::SqrDistance(agent->GetTransform().Position(), data.position) > config.distanceOffset) {
        Call(data.onMovement);
        co_await engine::EndOfFrame();
    }
    Arrive(data);
}

void NavmeshMovementController::Arrive(const NavmeshMovementData& data) {
    switch (config.snapType) {
        // Falls through to report the arrival once the position is exact. With Tween the report
        // waits for the end of the snap.
        case SnapType::Instant: GetTransform().SetPosition(data.position); [[fallthrough]];
        case SnapType::None: return Call(data.onReached);
        case SnapType::Tween:
            engine::tween::Move(GetTransform(), data.position, config.snapDuration).OnComplete(data.onReached);
            return;
    }
    throw std::out_of_range("config.snapType is not a SnapType");
}

}  // namespace game
