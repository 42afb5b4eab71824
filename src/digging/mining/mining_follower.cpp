/*
 * Moves a detached point a fraction of the way to its target on each physics step, with height
 * eased and limited separately.
 */
#include "digging/mining/mining_follower.h"

#include "engine/core/time.h"
#include "engine/world/transform.h"

namespace game {

void MiningFollower::OnCreate() {
    GetTransform().SetParent(nullptr);
    SetPositionInstant();
}

void MiningFollower::SetPositionInstant() { GetTransform().SetPosition(target->Position()); }

void MiningFollower::OnPhysicsStep() {
    const engine::Vector3 from = GetTransform().Position();
    const engine::Vector3 goal = target->Position();
    const engine::Vector2 share = speed * engine::Time::Delta();

    engine::Vector3 to = engine::Lerp(from, goal, share.x);
    // Replaces the height from the line above. With limits -10 and -2, a goal at 3 is followed as
    // -2.
    to.y = engine::Lerp(from.y, engine::Clamp(goal.y, limitY.x, limitY.y), share.y);
    GetTransform().SetPosition(to);
}

}  // namespace game
