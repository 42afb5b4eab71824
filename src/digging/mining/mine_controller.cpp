/*
 * Turns an accepted tap into a timed swing and applies its effects to the block, the player's body
 * and the ladder. OnClick and, for a remembered tap, OnFrame lead to TryMining, which picks a
 * block and direction and starts Mine; after the swing Trigger deals the damage and TriggerLock
 * opens the way for the next one. A broken block comes back through OnBlockDestroyed. Init has to
 * run first, as the rest works through _brain, and the flags set here also steer the stamina code.
 */
#include "digging/mining/mine_controller.h"

#include <limits>

#include "digging/blocks/block.h"
#include "digging/blocks/block_data.h"
#include "digging/ladders/ladder_checker.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "firstplay/devtools/hack.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/camera/camera_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Vector3;

constexpr float kDisabledSeconds = 2;
/// From a ladder, only blocks at least this far above the controller can be struck.
constexpr float kLadderReachAbove = 1;

const MiningSettings& Settings() { return GameSettings::Current()->miningSettings; }
const PlayerSettings& PlayerTuning() { return GameSettings::Current()->playerSettings; }

}  // namespace

void MineController::Init(PlayerBrain& playerBrain) {
    GetTransform().SetParent(nullptr);
    _brain = playerBrain;
    _staminaIncreaseDelay = Settings().staminaIncreaseDelay;
    _offset = PlayerTuning().miningOffset;

    // These subscriptions end with the controller.
    character->onMovementChanged.Add(this, &MineController::OnCharacterMovementChanged);
    PlayerBrain::OnPersistDataInit.Add(this, &MineController::GetPersistData);
    PlayerBrain::OnMiningStatusChanged.Add(this, &MineController::GetStatsOnMiningDone);
    Block::onBlockDestroyed.Add(this, &MineController::OnBlockDestroyed);
    Hack::OnInfinitePowerClicked.Add(this, &MineController::GetInfinitePower);
}

void MineController::Restart() {
    KillSnap();
    _isMining = _staminaDecreasing = false;
}

// A remembered tap is retried on each frame until TryMining starts a swing or the queue time runs
// out.
void MineController::OnFrame() {
    if (_mineActionOnQueueRoutine) TryMining();
}

void MineController::OnAfterFrame() {
    if (!_brain) return;
    GetTransform().SetPosition(_brain->GetTransform().Position() + engine::kUp * _offset);
    _infinite ? SetMax() : UpdateStamina();
}

void MineController::OnClick() {
    if (!canMineListener->IsStateActive()) return;
    if (_isMining && !_mineActionOnQueueRoutine) _mineActionOnQueueRoutine = StartRoutine(QueueAction());
    TryMining();
    if (!_isMining) ladderChecker->OnClick();
}

engine::Routine MineController::QueueAction() { co_await engine::Seconds(Settings().mineActionQueue); }

// _isMining covers the swing and _triggerLock2 the recovery after it. OnClick queues a tap only
// during the swing, so a tap made in the recovery is refused and not remembered.
bool MineController::MiningDisabled() const {
    return _disabled || !_miningEnabled || _isMining || ladderChecker->IsMiningDisabled() || !HasEnoughStamina() ||
           _triggerLock2;
}

void MineController::DisableRoutine() {
    // A call while already disabled is ignored: it neither lengthens the wait nor starts a routine
    // that would undo an earlier SetDisabled(true).
    if (!_disabled) StartRoutine(DisableForAWhile());
}

engine::Routine MineController::DisableForAWhile() {
    _disabled = true;
    co_await engine::Seconds(kDisabledSeconds);
    _disabled = false;
}

void MineController::TryMining() {
    if (MiningDisabled()) return;
    _currentBlock = GetClosestBlock(Settings().capsuleRadius);
    if (!_currentBlock) return ladderChecker->OnMineNotFoundClick();

    const Vector3 position = GetTransform().Position();
    const Vector3 target = _currentBlock->GetTransform().Position();
    mineDirection = CameraManager::Instance()->GetLookDirection(position, target);
    // Height is dropped to measure how far to the side the block lies: a target 0.3, 1.2, 0.4 away
    // gives 0.5. With a limit of 0.4 an upward swing is refused, and as the queue is not yet
    // cleared, a remembered tap is tried again.
    const float aside = engine::Length(VectorExtensions::WithY(target - position, 0));
    if (mineDirection == LookDirection::Up && aside > Settings().minimumUpDistance) return;

    // Emptying the handle ends the retries in OnFrame, so that one tap gives one swing.
    StopRoutine(std::exchange(_mineActionOnQueueRoutine, {}));
    StartRoutine(Mine());
}

// Priority decides first and distance only breaks ties: priority 1 at a squared distance of 9
// beats priority 0 at 4. The search starts from priority 0, so a block with a negative one is
// never picked. Returns null when nothing fits.
engine::Ref<Block> MineController::GetClosestBlock(float radius) {
    const Vector3 position = GetTransform().Position();
    const Vector3 half = engine::kUp * (Settings().capsuleHeight / 2);
    const int count = engine::physics::OverlapCapsule(position - half, position + half, radius, _result, layerMask);

    engine::Ref<Block> best;
    int bestPriority = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& collider : std::span(_result).first(count)) {
        const engine::Ref<Block> block = collider->GetComponent<Block>();
        if (!block) continue;
        const Vector3 place = collider->GetTransform().Position();
        if (ladderChecker->OnLadder() && place.y - kLadderReachAbove < position.y) continue;

        const float distance = engine::SqrDistance(place, position);
        if (block->priority < bestPriority || (block->priority == bestPriority && distance >= bestDistance)) continue;
        best = block;
        bestPriority = block->priority;
        bestDistance = distance;
    }
    return best;
}

engine::Routine MineController::Mine() {
    // Looked up first: a tool without this swing must not leave the player locked in it.
    const bool onLadder = ladderChecker->OnLadder();
    const MineAnimationPair* timing = playerToolHandler->GetPair(mineDirection, onLadder);
    if (!timing) throw std::logic_error("the held tool has no swing in this direction");
    // Copied so that the timing still holds after the wait, whatever happens to the tool's own
    // pair meanwhile.
    const MineAnimationPair pair = *timing;

    onMineStarted.Raise(*_currentBlock);
    if (const auto offer = PrisonLevelController::Instance()->upgradePopup) offer->Hide();
    _brain->movementDisabled = true;
    const Vector3 facing(0, CameraManager::Instance()->GetMiningRotation(mineDirection), 0);
    tween::Rotate(_brain->GetTransform(), facing, PlayerTuning().rotateDuration).Ease(PlayerTuning().rotateEase);
    onMiningStarted.Raise(mineDirection, onLadder);
    DecreasePower();
    _isMining = _inAnimation = _staminaDecreasing = true;
    _isResting = false;
    playerToolHandler->currentTool->PlayAnimatedPart();
    // The previous hit may have left a rest pending, which must not begin in the middle of this
    // swing.
    StopRoutine(_tryIncreaseStaminaRoutine);

    // A higher speed shortens the swing: a duration of 0.6 at speed 1.5 takes 0.4 seconds.
    co_await engine::Seconds(pair.duration / _mineSpeed);
    Trigger(pair);
}

void MineController::Trigger(const MineAnimationPair& pair) {
    _tryIncreaseStaminaRoutine = StartRoutine(TryIncreaseStamina());
    playerToolHandler->currentTool->StopAnimatedPart();
    if (_triggerLock) return;
    // Started before the block is looked at, because TriggerLock gives movement back: a swing
    // whose block has gone must get there too.
    StartRoutine(TriggerLock(pair.delay));
    PlayHitSound();

    // A block that breaks is no longer the current one by the time its hit is reported.
    const engine::Ref<Block> block = _currentBlock;
    if (!block) return;
    block->TakeDamage(_damage, playerToolHandler->HitPosition());
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
    playerToolHandler->currentTool->PlayHitParticles();
    onMiningTriggered.Raise(mineDirection);
    onDealDamage.Raise(*block);
}

// Unlocks in two steps. At the end of the frame the player may walk again, but _triggerLock2
// refuses a new swing until the delay has passed as well.
engine::Routine MineController::TriggerLock(float delay) {
    _triggerLock = _triggerLock2 = true;
    co_await engine::EndOfFrame();
    _isMining = _inAnimation = _triggerLock = false;
    _brain->movementDisabled = false;

    co_await engine::Seconds(delay);
    // After a swing at the floor the player stays bent over it until walking off.
    if (mineDirection != LookDirection::Down) CheckClimbingSetMovement();
    _triggerLock2 = false;
}

void MineController::CheckClimbingSetMovement() {
    if (!ladderChecker->OnLadder()) onMovementReset.Raise();
}

// Makes up for the reset that TriggerLock leaves out after a downward swing, once the player
// starts to move.
void MineController::OnCharacterMovementChanged(bool state) {
    if (state && mineDirection == LookDirection::Down) CheckClimbingSetMovement();
}

bool MineController::IsDelayedReset(float& delay) const {
    const bool isUp = mineDirection == LookDirection::Up;
    delay = isUp ? Settings().upDelay : 0;
    return isUp;
}

bool MineController::CanJump() const { return playerToolHandler->CanJump(); }

void MineController::PlayHitSound() {
    if (playerToolHandler->currentTool) playerToolHandler->currentTool->PlayHitSound();
}

void MineController::PlayHitParticle() {
    if (!_currentBlock) return;
    _currentBlock->TakeDamage(0, playerToolHandler->HitPosition());
    FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
}

// Digging sideways moves the player into the gap unless the block disables snapping, and
// snapOverriden extends that to up and down. When there is no snap, the ladder checker may start a
// climb, except after a downward dig.
void MineController::OnBlockDestroyed(Block& block) {
    if (block.breakBehaviour == BlockBreakBehaviour::AnimReset) _brain->StopBehaviourAnimation();
    if (block.Data().usePopup) _popupBlock = nullptr;

    const bool isSideways = mineDirection == LookDirection::Left || mineDirection == LookDirection::Right;
    if (!block.SnapDisabled() && (isSideways || block.snapOverriden)) {
        SnapMining(block);
    } else if (mineDirection != LookDirection::Down) {
        ladderChecker->TryAutoClimbForward();
    }
    if (_currentBlock && _currentBlock->IsDestroyed()) _currentBlock = nullptr;
}

void MineController::SnapMining(const Block& block) {
    KillSnap();
    _isSnapping = true;
    onSnapState.Raise(true, mineDirection);

    // The height is left to the body, so that a player who is still falling is not carried into the tunnel's roof.
    engine::Transform& body = _brain->GetTransform();
    // The tween works on two numbers, so the Vector2's y carries the body's z.
    const auto get = [&body] { return engine::Vector2(body.Position().x, body.Position().z); };
    const auto set = [&body](engine::Vector2 to) { body.SetPosition({to.x, body.Position().y, to.y}); };
    const Vector3 gap = block.GetSnapPosition();
    tween::Vector(&body, get, set, engine::Vector2(gap.x, gap.z), PlayerTuning().breakMoveDuration)
        .Ease(PlayerTuning().breakEase)
        .Id(GetObject())
        .OnComplete(this, [this] { FinishSnapping(); })
        .OnUpdate(this, [this] {
            // The tween keeps writing x and z, so it would go on pulling a player who has got onto
            // a ladder.
            if (_brain->InLadder()) KillSnap();
        });
}

void MineController::KillSnap() { tween::Kill(GetObject()); }

// Reached when the slide completes, or early when OnTriggerEnter meets a block. The tween is
// killed first so that it moves the body no further once listeners hear that the snap is over.
void MineController::FinishSnapping() {
    KillSnap();
    _isSnapping = false;
    onSnapState.Raise(false, mineDirection);
}

void MineController::OnTriggerEnter(engine::Collider& other) {
    if (_isSnapping && other.GetComponent<Block>()) FinishSnapping();
}

// Runs on stay, so a block passed over while another popup was open, or before it could be
// destroyed, gets another try while still touching.
void MineController::OnTriggerStay(engine::Collider& other) {
    if (_popupBlock) return;
    const engine::Ref<Block> block = other.GetComponent<Block>();
    if (!block || !block->Data().usePopup || !block->canBeDestroyed) return;
    _popupBlock = block;
    block->TryShowPopup();
}

void MineController::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<Block> block = other.GetComponent<Block>();
    if (!block) return;
    if (block->Data().usePopup) _popupBlock = nullptr;
    block->TryHidePopup();
}

}  // namespace game
