#include "shop/rewards/world/npc_mover.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/navmesh_movement_controller.h"

namespace game {

void NpcMover::MoveTo(engine::Vector3 from, engine::Vector3 to, std::function<void()> onReached) {
    GetTransform().SetPosition(from);
    if (!navmeshMovement) return Arrive(onReached);
    navmeshMovement->ClearAllMovements();
    const engine::Ref<NpcMover> self = *this;
    NavmeshMovementData move;
    move.position = to;
    move.delay = kStartDelay;
    // The reward's body may still be settling on its point: the walker keeps to the door until it sets off.
    move.onMovementWait = [self, from] {
        if (self) self->GetTransform().SetPosition(from);
    };
    move.onMovementStarted = [self, from] {
        if (self && self->navmeshMovement) self->navmeshMovement->Warp(from);
    };
    move.onReached = [self, onReached = std::move(onReached)] {
        if (self) self->Arrive(onReached);
    };
    navmeshMovement->MoveTo(std::move(move));
}

void NpcMover::Arrive(const std::function<void()>& onReached) {
    Reset();
    if (onReached) onReached();
}

// At rest the agent is off, so that it neither holds the walker on the mesh nor walks it anywhere.
void NpcMover::Reset() {
    if (navmeshMovement) {
        navmeshMovement->ClearAllMovements();
        if (navmeshMovement->agent) navmeshMovement->agent->SetEnabled(false);
    }
    GetTransform().SetLocalRotation(engine::Euler(rotationAxis));
    GetTransform().SetLocalPosition(engine::kZero);
}

engine::Transform& NpcMover::ShowPoint() {
    if (navmeshMovement && navmeshMovement->agent) return navmeshMovement->agent->GetTransform();
    return GetTransform();
}

}  // namespace game
