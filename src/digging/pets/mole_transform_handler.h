#pragma once

#include "digging/pets/mole_transform_data.h"

namespace game {

class PlayerBrain;

/// The mole's ways of moving: a walk, a short hop, and a warp through the ground that its clips carry out.
class MoleTransformHandler {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Authored.
    /// A height difference, or a distance, above these counts as far.
    float distanceY = 0.5f;
    float distanceYBotCorner = 0.75f;
    float distanceOverall = 3;
    float warpDuration = 1;
    /// Of the wall checks at the follow point, and at the mole.
    float stopAreaRadius = 0.5f;
    float stopAreaRadius2 = 0.5f;
    /// It digs when it is this close to its reach point.
    float destinationDistance = 2;
    /// It stops this close to the follow point, and sets off again at the second distance.
    float followReachDistance = 0.25f;
    float followDisengageDistance = 2;
    /// From the follow point to the start of the follow ray.
    Vector3 offset = engine::kZero;
    Vector3 raycastDirection = engine::kZero;
    Vector3 insideLookRotation = engine::kZero;
    engine::Ref<engine::Transform> hitPoint;
    engine::Ref<engine::Transform> followPoint;
    /// A child of the player.
    engine::Ref<engine::Transform> characterLocalPoint;
    engine::Ref<MoleTransformData> moleTransformData;
    engine::Ref<PlayerBrain> brain;

    // Shared with the mole.
    bool isWarping = false;
    /// The next warp ignores the distance.
    bool forceWarp = false;
    bool willMine = false;
    bool isFollowingPlayer = false;
    Vector3 reachPoint = engine::kZero;
    Vector3 lastMiningPosition = engine::kZero;
    Quaternion lastMiningRotation = engine::kIdentity;
    /// Where the warp ends.
    Vector3 targetPosition = engine::kZero;

    /// Of the wall that the player stands at.
    const MoleTargetTransformData& Data() const;
    float TargetY() const { return moleTransformData->targetY; }
    bool TransformSetDisabled() const {
        return isWarping || _playerRotating || (_isFollowPointReachedOnce && !willMine);
    }
    void OnSnapStateChanged(bool state) { _playerRotating = state; }

    // Walking.
    void MoveTowards(engine::Transform& target, Vector3 position, float moveSpeed);
    void SetPosition(engine::Transform& target, Vector3 position) const;
    void RotateTowards(engine::Transform& target, Vector3 euler, float rotateSpeed) const;
    void SetRotation(engine::Transform& target, Quaternion rotation) const;
    void SetRotationVector(engine::Transform& target, Vector3 euler) const;
    /// Puts `local` beside the player, and answers `target` with that point's x.
    Vector3 MoveByLocalPoint(engine::Transform& local, Vector3 target) const;
    static void TweenTo(engine::Transform& transform, Vector3 position);

    // Warping.
    /// Starts a warp to the floor under `target`, unless the mole is near it and the warp is not forced.
    bool WarpWithHit(Vector3 position, const engine::Transform& target, Vector3 direction, Quaternion rotation);
    void SetTargetLocationWithHitPoint(Vector3 goal, Vector3 direction, Quaternion rotation);
    void SetTargetLocation(Vector3 position, Quaternion rotation);
    void WarpToTargetLocation(engine::Transform& target) const;

    // Tests.
    /// Whether both touch a wall.
    bool HasBlock(const engine::Transform& follow, const engine::Transform& main) const;
    bool IsReachedDestination(Vector3 position) const { return IsReached(position, reachPoint, destinationDistance); }
    static bool IsReached(Vector3 current, Vector3 target, float distance);
    bool IsDistanceFar(Vector3 current, Vector3 target) const {
        return IsDistanceFar(current, target, distanceOverall);
    }
    bool IsDistanceFar(Vector3 current, Vector3 target, float overall) const;
    bool IsDistanceFarY(Vector3 current, Vector3 target) const;
    bool IsDistanceFarYBotCorner(Vector3 current, Vector3 target) const;
    bool CanWarpDefaultPoint(Vector3 current, Vector3 target) const { return IsDistanceFar(current, target); }

private:
    static void RotateSmooth(engine::Transform& target, Vector3 euler, float rotateSpeed);

    Quaternion _targetRotation = engine::kIdentity;
    bool _isFollowPointReachedOnce = false;
    /// The player is being turned round a corner.
    bool _playerRotating = false;
};

}  // namespace game
