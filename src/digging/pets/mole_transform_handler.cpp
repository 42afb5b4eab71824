/*
 * Carries out the mole's moves and decides when one is allowed. Walking goes through MoveTowards
 * and SetPosition, which keep the mole above the floor and on the wall's fixed coordinate. Warping
 * only stores a target and raises isWarping; WarpToTargetLocation applies it later, and the owner
 * must lower the flag. Limits and look angles come from Data, which depends on how the player's
 * body is constrained at that moment.
 */
#include "digging/pets/mole_transform_handler.h"

#include "digging/pets/mine_raycast_handler.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/world/transform.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

using engine::Transform;
using engine::Vector3;

constexpr float kHopDuration = 0.25f;

}  // namespace

// Looked up anew on each call, and throws if the player's current constraints have no entry.
const MoleTargetTransformData& MoleTransformHandler::Data() const {
    return moleTransformData->GetData(brain->RigidbodyConstraint());
}

void MoleTransformHandler::MoveTowards(Transform& target, Vector3 position, float moveSpeed) {
    // Two distances keep the mole from jittering: with the defaults it stops within 0.25 of the
    // goal and then rests until the goal is 2 or more away.
    const float reach = _isFollowPointReachedOnce ? followDisengageDistance : followReachDistance;
    // Mining clears the flag, so a mole that rested near the player can still walk up to a block.
    _isFollowPointReachedOnce = !willMine && IsReached(target.Position(), position, reach);
    SetPosition(target, engine::MoveTowards(target.Position(), position, engine::Time::Delta() * moveSpeed));
}

void MoleTransformHandler::SetPosition(Transform& target, Vector3 position) const {
    if (TransformSetDisabled()) return;
    // With the floor at -5.85, a goal at -7 is raised to -5.85. Higher goals keep their height.
    position.y = std::max(position.y, TargetY());
    target.SetPosition(Data().Limit(position));
}

void MoleTransformHandler::RotateTowards(Transform& target, Vector3 euler, float rotateSpeed) const {
    // At rest beside the player it still turns, to the wall's top look and not to the given
    // angles, though its position is frozen.
    if (isFollowingPlayer && _isFollowPointReachedOnce) {
        RotateSmooth(target, Data().topLookRotation, rotateSpeed);
    } else if (!TransformSetDisabled()) {
        RotateSmooth(target, euler, rotateSpeed);
    }
}

void MoleTransformHandler::RotateSmooth(Transform& target, Vector3 euler, float rotateSpeed) {
    target.SetRotation(
        engine::RotateTowards(target.Rotation(), engine::Euler(euler), rotateSpeed * engine::Time::Delta()));
}

void MoleTransformHandler::SetRotation(Transform& target, Quaternion rotation) const {
    if (!TransformSetDisabled()) target.SetRotation(rotation);
}

void MoleTransformHandler::SetRotationVector(Transform& target, Vector3 euler) const {
    SetRotation(target, engine::Euler(euler));
}

Vector3 MoleTransformHandler::MoveByLocalPoint(Transform& local, Vector3 target) const {
    // Moves the local point first, because the answer takes that point's world x.
    local.SetLocalPosition({Data().playerOffsetX, 0, Data().playerOffsetZ});
    return {local.Position().x, target.y, target.z};
}

void MoleTransformHandler::TweenTo(Transform& transform, Vector3 position) {
    // A hop writes the transform directly, so neither the floor nor the wall's limits apply to it.
    engine::tween::CompleteOf(transform);
    engine::tween::Move(transform, position, kHopDuration);
}

bool MoleTransformHandler::WarpWithHit(Vector3 position, const Transform& target, Vector3 direction,
                                       Quaternion rotation) {
    const Vector3 goal = target.Position();
    // The force flag is used up here whatever the distance, so it serves one call only.
    if (!std::exchange(forceWarp, false) && !IsDistanceFar(position, goal)) return false;
    SetTargetLocationWithHitPoint(Data().Limit({goal.x, TargetY(), goal.z}), direction, rotation);
    return true;
}

void MoleTransformHandler::SetTargetLocationWithHitPoint(Vector3 goal, Vector3 direction, Quaternion rotation) {
    // If the ray hits nothing, the warp ends at the goal itself.
    SetTargetLocation(MineRaycastHandler::GetHitPoint(goal, direction).value_or(goal), rotation);
}

void MoleTransformHandler::SetTargetLocation(Vector3 position, Quaternion rotation) {
    targetPosition = position;
    _targetRotation = rotation;
    isWarping = true;
}

void MoleTransformHandler::WarpToTargetLocation(Transform& target) const {
    // Set directly, since SetPosition refuses every move while isWarping is true.
    target.SetPositionAndRotation(targetPosition, _targetRotation);
}

bool MoleTransformHandler::HasBlock(const Transform& follow, const Transform& main) const {
    return MineRaycastHandler::HasBlock(follow.Position(), stopAreaRadius) &&
           MineRaycastHandler::HasBlock(main.Position(), stopAreaRadius2);
}

bool MoleTransformHandler::IsReached(Vector3 current, Vector3 target, float distance) {
    return engine::Distance(current, target) < distance;
}

bool MoleTransformHandler::IsDistanceFar(Vector3 current, Vector3 target, float overall) const {
    // Height counts on its own: with the defaults, 0.6 higher is far even when close by, while 2.5
    // along level ground is not.
    return IsDistanceFarY(current, target) || engine::Distance(current, target) > overall;
}

bool MoleTransformHandler::IsDistanceFarY(Vector3 current, Vector3 target) const {
    return std::abs(current.y - target.y) > distanceY;
}

bool MoleTransformHandler::IsDistanceFarYBotCorner(Vector3 current, Vector3 target) const {
    return std::abs(current.y - target.y) > distanceYBotCorner;
}

}  // namespace game
