#pragma once

#include "digging/blocks/block.h"
#include "digging/pets/miner_mole_data.h"
#include "digging/pets/mole_transform_handler.h"
#include "presentation/effects/effects_container.h"

namespace game {

class GameStateListener;
class LadderChecker;
class MineController;
class MoleAnimator;
class MovementAnalyzer;
class TimerElement;

enum class MoleTasks { None, Hide, FollowPlayer, BreakBlock, Caught };

struct MinerMoleSettings {
    /// Seconds between two choices of a task.
    float tickRate = 0.5f;
    /// How long it joins in after a swing.
    float attackTaskDuration = 1.25f;
};

/// A pet that follows the player and joins in each swing. It always leaves the breaking blow to the player.
class MinerMole : public engine::Component {
public:
    // Authored.
    engine::Ref<MoleAnimator> animator;
    engine::Ref<MineController> mineController;
    engine::Ref<LadderChecker> ladderChecker;
    engine::Ref<GameStateListener> workListener;
    engine::Ref<GameStateListener> caughtListener;
    engine::Ref<TimerElement> getTaskTimer;
    engine::Ref<TimerElement> hitTimer;
    /// Runs while it joins in a swing.
    engine::Ref<TimerElement> attackTimer;
    engine::Ref<MovementAnalyzer> movementAnalyzer;
    MoleTransformHandler moleTransformHandler;
    MinerMoleSettings settings;
    /// For when the remote ones are not valid.
    MinerMoleRemoteSettings remoteSettings;
    EffectsContainer activityEffect;
    EffectsContainer warpEffect;
    EffectsContainer caughtEffects;

    MoleTasks currentTask = MoleTasks::None;

    engine::Transform& HitPoint() const { return *moleTransformHandler.hitPoint; }
    engine::Transform& FollowPoint() const { return *moleTransformHandler.followPoint; }
    engine::Transform& CharacterLocalPoint() const { return *moleTransformHandler.characterLocalPoint; }
    void SetCurrentBlock(engine::Ref<Block> block) { _currentBlock = block; }
    void StopDefaultMovementRoutine() { StopRoutine(_defaultMoveRoutine); }

private:
    // miner_mole.cpp
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { SetMineState(); }
    void Subscribe();
    void LoadTask();
    void ExecuteTask(MoleTasks task);
    void ResetBlock();
    void SetMineState();
    void OnMineStarted();
    void OnDealDamage(Block& block);
    void OnTaskTimerFinished();
    void OnHitTimerFinished();
    void OnMineTimerFinished();
    void OnMagnitudeChanged(float magnitude);
    void FadeToIdle();

    // miner_mole_movement.cpp
    engine::Routine FollowPlayer();
    void StepAfterPlayer();
    void Step(engine::Vector3 position, engine::Vector3 angles);
    void MoveToCurrentBlock();
    /// Answers the angles at which it digs there.
    engine::Vector3 Approach(BlockHitType type, engine::Vector3 position);
    void StartDefaultMoveRoutine(engine::Vector3 position, engine::Vector3 angles);
    engine::Routine WalkToBlock(engine::Vector3 position, engine::Vector3 angles);
    void TryWarpToFollowPoint(bool force);
    void StartWarpTask(engine::Vector3 position, engine::Vector3 angles);
    void SetWarpState(bool isWarping);
    void OnEnterGround();
    void OnGroundExitComplete();
    void OnSnapStateChanged(bool state);

    engine::RoutineHandle _defaultMoveRoutine;
    BlockHitType _lastBlockHitType = BlockHitType::Default;
    engine::Ref<Block> _currentBlock;
    bool _hasTarget = false;
    /// A warp after the player was tried since following began.
    bool _followBreakOnce = false;
    bool _followingPlayer = false;
};

}  // namespace game
