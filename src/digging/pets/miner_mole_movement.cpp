/*
 * Moves the mole after the player or up to the block being dug. Two routines do the walking,
 * FollowPlayer and WalkToBlock, and each steps once a frame for as long as currentTask stays the
 * one it serves. A warp runs in stages: a target is stored and isWarping set, OnEnterGround puts
 * the mole there, and OnGroundExitComplete clears the flag and loads the next task. Between those
 * stages the handler refuses position steps, so a walk cannot pull the mole off its warp.
 */
#include "digging/ladders/ladder_checker.h"
#include "digging/pets/mine_raycast_handler.h"
#include "digging/pets/miner_mole.h"
#include "digging/pets/mole_animator.h"
#include "engine/world/transform.h"

namespace game {

using engine::Vector3;

engine::Routine MinerMole::FollowPlayer() {
    _followBreakOnce = false;
    _followingPlayer = true;
    FadeToIdle();
    // Under a bottom corner the player is on the ladder, and the mole stays where it clings.
    if (_lastBlockHitType != BlockHitType::BotCorner) TryWarpToFollowPoint(false);

    while (currentTask == MoleTasks::FollowPlayer) {
        // While the player is on a ladder the routine only waits, so the mole keeps its place.
        if (!ladderChecker->OnLadder()) StepAfterPlayer();
        co_await engine::NextFrame();
    }
    _followBreakOnce = _followingPlayer = false;
    LoadTask();
}

void MinerMole::StepAfterPlayer() {
    // FollowPlayer leaves this false when it skips its try under a bottom corner, so the warp is
    // tried here on the first frame off the ladder.
    if (!_followBreakOnce) TryWarpToFollowPoint(false);

    const MoleTransformHandler& handler = moleTransformHandler;
    const Vector3 followPoint = FollowPoint().Position();
    // With a wall at both the follow point and the mole, it goes to the follow point itself
    // instead of the spot beside the player.
    if (handler.HasBlock(FollowPoint(), GetTransform())) {
        Step(followPoint, FollowPoint().EulerAngles());
        return;
    }
    Vector3 ground =
        MineRaycastHandler::GetHitPoint(followPoint + handler.offset, handler.raycastDirection).value_or(followPoint);
    // Only z survives from the ray's hit: y becomes the floor's height here, and MoveByLocalPoint
    // replaces x with the local point's.
    ground.y = handler.TargetY();
    Step(handler.MoveByLocalPoint(CharacterLocalPoint(), ground), CharacterLocalPoint().EulerAngles());
}

// The move comes first because it updates the reached flag that RotateTowards then reads.
void MinerMole::Step(Vector3 position, Vector3 angles) {
    moleTransformHandler.MoveTowards(GetTransform(), position, remoteSettings.moveSpeed);
    moleTransformHandler.RotateTowards(GetTransform(), angles, remoteSettings.rotateSpeed);
}

// Needs a current block. The new hit type is stored last, since Approach compares it with the
// previous one to choose between a warp and a shorter move.
void MinerMole::MoveToCurrentBlock() {
    MoleTransformHandler& handler = moleTransformHandler;
    auto [type, position] = _currentBlock->GetBlockHitData(handler.Data().isX);
    if (type == BlockHitType::Default) position.y = handler.TargetY();

    handler.lastMiningRotation = engine::Euler(Approach(type, position));
    handler.reachPoint = handler.lastMiningPosition = position;
    _lastBlockHitType = type;
}

Vector3 MinerMole::Approach(BlockHitType type, Vector3 position) {
    const MoleTransformHandler& handler = moleTransformHandler;
    const MoleTargetTransformData& wall = handler.Data();
    const bool isSameType = type == _lastBlockHitType;
    switch (type) {
        case BlockHitType::Default:
            // The walk started next makes no headway during this warp, and OnEnterGround stops it.
            if (!isSameType) StartWarpTask(position, wall.defaultLookRotation);
            StartDefaultMoveRoutine(position, wall.defaultLookRotation);
            return wall.defaultLookRotation;
        case BlockHitType::Inside:
            StartWarpTask(position, handler.insideLookRotation);
            return handler.insideLookRotation;
        case BlockHitType::Top: StartDefaultMoveRoutine(position, wall.topLookRotation); return wall.topLookRotation;
        case BlockHitType::BotCorner:
            // With the default limit of 0.75, a corner 0.5 higher is reached by a hop and one 0.9
            // higher by a warp.
            if (isSameType && !handler.IsDistanceFarYBotCorner(GetTransform().Position(), position)) {
                MoleTransformHandler::TweenTo(GetTransform(), position);
            } else {
                StartWarpTask(position, wall.botCornerRotation);
            }
            return wall.botCornerRotation;
        case BlockHitType::NoTarget: break;
    }
    return engine::kZero;
}

// The old walk is stopped first, so that two routines never step toward different blocks.
void MinerMole::StartDefaultMoveRoutine(Vector3 position, Vector3 angles) {
    StopDefaultMovementRoutine();
    _defaultMoveRoutine = StartRoutine(WalkToBlock(position, angles));
}

engine::Routine MinerMole::WalkToBlock(Vector3 position, Vector3 angles) {
    // Arriving does not end the walk; it holds the mole in place until the task changes or the
    // routine is stopped.
    while (currentTask == MoleTasks::BreakBlock) {
        Step(position, angles);
        co_await engine::NextFrame();
    }
}

void MinerMole::TryWarpToFollowPoint(bool force) {
    MoleTransformHandler& handler = moleTransformHandler;
    _followBreakOnce = true;
    if (force) handler.forceWarp = true;
    handler.WarpWithHit(GetTransform().Position(), FollowPoint(), handler.raycastDirection,
                        CharacterLocalPoint().Rotation());
    // Reads the flag and not WarpWithHit's answer, so a warp already under way keeps its effect
    // when this call starts none.
    SetWarpState(handler.isWarping);
}

void MinerMole::StartWarpTask(Vector3 position, Vector3 angles) {
    moleTransformHandler.SetTargetLocation(position, engine::Euler(angles));
    SetWarpState(true);
}

void MinerMole::SetWarpState(bool isWarping) {
    animator->SetWarp(isWarping);
    warpEffect.SetActivity(isWarping);
}

void MinerMole::OnEnterGround() {
    moleTransformHandler.WarpToTargetLocation(GetTransform());
    SetWarpState(moleTransformHandler.isWarping);
    StopDefaultMovementRoutine();
}

void MinerMole::OnGroundExitComplete() {
    // Cleared before LoadTask, or the next task's first steps would be refused.
    moleTransformHandler.isWarping = false;
    SetWarpState(false);
    LoadTask();
}

void MinerMole::OnSnapStateChanged(bool state) {
    if (currentTask == MoleTasks::Hide) return;
    moleTransformHandler.OnSnapStateChanged(state);
    // The end of the player's turn forces a warp however near the mole is, as the wall it follows
    // may have changed.
    if (!state) TryWarpToFollowPoint(true);
}

}  // namespace game
