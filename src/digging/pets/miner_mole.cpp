/*
 * Drives the mole by choosing one task at a time. Digging events, the two state listeners and a
 * repeating timer all lead to LoadTask, which picks the task, and ExecuteTask carries it out.
 * Being caught outranks working, and without either the mole hides. Two more timers shape the
 * mining: attackTimer spans the time after a dig in which the mole may help, and hitTimer paces
 * its blows.
 */
#include "digging/pets/miner_mole.h"

#include "digging/mining/mine_controller.h"
#include "digging/pets/mole_animator.h"
#include "engine/world/transform.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "presentation/camera/camera_rotator.h"

namespace game {

void MinerMole::OnStart() {
    const MinerMoleRemoteSettings& remote = RemoteManager::Config().minerMoleRemoteSettings;
    // Remote values must be in place before the animator reads its speed from them; invalid ones
    // leave the authored settings.
    if (remote.IsValid()) remoteSettings = remote;
    animator->SetMineSpeed(remoteSettings.mineAnimationSpeed);
    Subscribe();
    // Called by hand to start the cycle: it starts the timer and chooses the first task at once.
    OnTaskTimerFinished();
}

void MinerMole::Subscribe() {
    mineController->onDealDamage.Add(this, &MinerMole::OnDealDamage);
    mineController->onMineStarted.Add(this, &MinerMole::OnMineStarted);
    workListener->onStateUpdated.Add(this, &MinerMole::LoadTask);
    caughtListener->onStateUpdated.Add(this, &MinerMole::LoadTask);
    getTaskTimer->onTimerFinished.Add(this, &MinerMole::OnTaskTimerFinished);
    hitTimer->onTimerFinished.Add(this, &MinerMole::OnHitTimerFinished);
    attackTimer->onTimerFinished.Add(this, &MinerMole::OnMineTimerFinished);
    movementAnalyzer->onMagnitudeChanged.Add(this, &MinerMole::OnMagnitudeChanged);
    animator->onEnterGround.Add(this, &MinerMole::OnEnterGround);
    animator->onGroundExitComplete.Add(this, &MinerMole::OnGroundExitComplete);
}

void MinerMole::OnEnable() { CameraRotator::OnSnapStateChanged.Add(this, &MinerMole::OnSnapStateChanged); }
void MinerMole::OnDisable() { CameraRotator::OnSnapStateChanged.RemoveAll(this); }

void MinerMole::LoadTask() {
    moleTransformHandler.willMine = attackTimer->Enabled();

    if (caughtListener->IsStateActive()) {
        // The task is chosen again on every tick, so this keeps the caught effects from being
        // started over.
        if (currentTask == MoleTasks::Caught) return;
        ExecuteTask(MoleTasks::Caught);
        caughtEffects.SetActivity(true);
        return;
    }
    if (currentTask == MoleTasks::Caught) caughtEffects.SetActivity(false);

    if (workListener->IsStateActive()) {
        activityEffect.SetActivityOnce(true);
        _hasTarget = mineController->CurrentBlock() != nullptr;
        // Both conditions are read before ExecuteTask, whose FollowPlayer case clears them through
        // ResetBlock. If the player has no current block, the mole follows and the attack time
        // ends early.
        ExecuteTask(attackTimer->Enabled() && _hasTarget ? MoleTasks::BreakBlock : MoleTasks::FollowPlayer);
    } else if (currentTask != MoleTasks::Hide) {
        ExecuteTask(MoleTasks::Hide);
    }
}

void MinerMole::ExecuteTask(MoleTasks task) {
    currentTask = task;
    switch (task) {
        case MoleTasks::Hide:
            FadeToIdle();
            moleTransformHandler.forceWarp = true;
            activityEffect.SetActivity(false);
            ResetBlock();
            break;
        case MoleTasks::None:
        case MoleTasks::Caught: ResetBlock(); break;
        case MoleTasks::FollowPlayer:
            ResetBlock();
            // LoadTask asks for this task repeatedly; the flag prevents a second routine beside
            // the running one.
            if (!_followingPlayer) StartRoutine(FollowPlayer());
            break;
        case MoleTasks::BreakBlock:
            // The same block is asked for on every tick, and setting off towards it again is
            // needed only when the player's block changes.
            if (mineController->CurrentBlock() == _currentBlock) break;
            SetCurrentBlock(mineController->CurrentBlock());
            MoveToCurrentBlock();
            break;
    }
    animator->SetCaught(task == MoleTasks::Caught);
    moleTransformHandler.isFollowingPlayer = _followingPlayer;
}

// Drops the block together with the attack time, so the mole does not return to mining until
// OnMineStarted starts that timer again.
void MinerMole::ResetBlock() {
    attackTimer->FinishTimer(false);
    moleTransformHandler.willMine = false;
    _currentBlock = {};
    _hasTarget = false;
}

void MinerMole::SetMineState() {
    // Choosing a block is not enough: the mole must also have arrived, so neither the animation
    // nor the hits begin on the way.
    const bool isMining = currentTask == MoleTasks::BreakBlock && _hasTarget &&
                          moleTransformHandler.IsReachedDestination(GetTransform().Position());
    animator->SetMining(isMining);
    if (isMining) {
        hitTimer->TryStartTimer(remoteSettings.hitInterval);
    } else {
        hitTimer->FinishTimer(false);
    }
    moleTransformHandler.willMine = isMining;
}

void MinerMole::OnMineStarted() {
    // The timer has to start first, because LoadTask chooses BreakBlock only while it is enabled.
    attackTimer->StartTimer(settings.attackTaskDuration);
    LoadTask();
}

void MinerMole::OnDealDamage(Block& block) {
    // A destroyed block is left to the next tick, which looks up the current block afresh.
    if (!block.IsDestroyed()) LoadTask();
}

void MinerMole::OnTaskTimerFinished() {
    getTaskTimer->StartTimer(settings.tickRate);
    LoadTask();
}

void MinerMole::OnHitTimerFinished() {
    if (_hasTarget && _currentBlock) {
        // A blow that would finish the block is dealt as 0, so the last one is left to the player;
        // TakeDamage is still called with the hit point.
        const int damage = _currentBlock->IsDamageLethal(remoteSettings.damage) ? 0 : remoteSettings.damage;
        _currentBlock->TakeDamage(static_cast<float>(damage), HitPoint().Position());
    }
    // Starts again even when there was nothing to hit; SetMineState ends the cycle once the mole
    // stops mining.
    hitTimer->StartTimer(remoteSettings.hitInterval);
}

void MinerMole::OnMineTimerFinished() {
    // Cleared first so that SetMineState sees no target and stops the animation and the hits
    // before a new task is chosen.
    _hasTarget = false;
    SetMineState();
    LoadTask();
}

void MinerMole::OnMagnitudeChanged(float magnitude) { animator->SetMagnitude(magnitude); }

void MinerMole::FadeToIdle() {
    constexpr float kFadeDuration = 0.25f;
    animator->SetIdle(kFadeDuration);
}

}  // namespace game
