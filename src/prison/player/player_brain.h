#pragma once

#include <string>

#include "digging/mining/look_direction.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/ease.h"
#include "foundation/contracts/logger.h"
#include "foundation/contracts/restartable.h"
#include "idle/characters/character_brain_base.h"
#include "prison/fights/fighter.h"
#include "prison/player/room_part_type.h"

namespace engine {
class AnimationClip;
class Camera;
class CapsuleCollider;
}  // namespace engine

namespace game {

class LadderChecker;
class LadderController;
class MineController;
class MiningFollower;
class MoneyLoseFeedback;
class MopMachine;
class PlayerBoostHandler;
class PlayerToolHandler;
enum class LadderMovement;

enum class MovementType { Rigidbody, Translate, NavmeshAgent };

/// The one character that the player steers. It walks on the navigation mesh and digs as a falling body.
/// Its sources are split by subject: movement, digging, behaviours and fights.
class PlayerBrain : public CharacterBrainBase,
                    public IRestartable,
                    public IFighter,
                    public IPlayerStaminaBar,
                    public ILogger {
public:
    inline static engine::Event<> OnPlayerReset;
    inline static engine::Event<> OnJump;
    inline static engine::Event<bool> OnMiningStatusChanged;
    inline static engine::Event<const CharacterPersistData&> OnPersistDataInit;
    inline static engine::Event<> OnPlayerCaughtAnimationEnd;
    inline static engine::Event<RoomPartType> OnRoomTypeChanged;
    using IToggleable::OnToggle;

    // Authored.
    float forwardSpeed = 5;
    float maxDegreeDelta = 720;
    float speedMultiplier = 1.05f;
    bool moveRelativelyCamera = true;
    /// Any push of the stick gives full speed.
    bool isDirectMovement = false;
    MovementType movementType = MovementType::Rigidbody;
    engine::Ref<IdleStack> trashStacker;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    /// These four are only in the levels that need them.
    engine::Ref<MineController> mineController;
    engine::Ref<LadderChecker> ladderChecker;
    engine::Ref<MiningFollower> miningFollower;
    engine::Ref<MopMachine> mopMachine;
    engine::Ref<PlayerToolHandler> toolHandler;
    /// The parent of the floating amounts of money.
    engine::Ref<engine::Transform> playerCanvas;
    engine::Ref<GameStateInvoker> mineInvoker;
    engine::Ref<GameStateInvoker> roomInvoker;
    engine::Ref<GameStateInvoker> outsideInvoker;
    engine::Ref<GameStateInvoker> blastInvoker;
    engine::Ref<GameStateListener> canDropMoneyListener;
    engine::Ref<GameStateInvoker> diceRollingInvoker;
    engine::Ref<PlayerBoostHandler> playerBoostHandler;
    engine::Ref<PlayerStaminaBar> staminaBar;
    engine::Ref<GameStateInvoker> playerToggleInvoker;
    engine::Ref<GameStateInvoker> mopLockInvoker;
    /// Wires the ladders, the dig controller and the fights.
    bool subscribeToDigEvents = false;

    // Shared with the features that take the player over.
    bool miningEnabled = false;
    /// Set during a swing and at the end of the crawl pipe; a restart or a day change clears it.
    bool movementDisabled = false;
    /// Keeps the walk animation going while movement is blocked.
    bool animateOnDisabled = false;
    bool isFighting = false;
    bool inFightCollection = false;

    RoomPartType PlayerRoomState() const { return _playerRoomState; }
    bool InLadder() const { return _inLadder; }
    /// What SetRigidbodyConstraints froze last.
    engine::BodyConstraints RigidbodyConstraint() const { return _rigidbodyConstraint; }

    void InitProperties() override;
    void LoadMachineRadius();

    // Modes.
    void SetMovement(MovementType type);
    void EnableMining(bool state, bool isFirstLoad);
    void SetRoom(RoomPartType currentRoomType);
    void SetRigidbodyConstraints(engine::BodyConstraints freezeOnly);
    void UnFreezePositions();
    void ChangeAgentSpeed(bool state, float speed);
    void SetCrawling(bool state, float speed);
    void SetAgentState(bool state) override;
    /// Unlike everybody else, the player does not reserve the spot.
    void SetInteractable(engine::Ref<PrisonInteractableObject> spot) override;
    bool IsMovementDisabled() const;
    std::string LogString() const override;

    // Being moved.
    using CharacterBrainBase::Snap;
    /// A duration of 0 takes the rooms' snap duration. On a ladder nothing happens, and onSnapped is not called.
    void Snap(engine::Vector3 pos, engine::Vector3 euler, float durationJump, float durationRotate, float jumpPower,
              float mDelay, float rotateDelay, engine::Ease ease, bool disableMovement, bool animate,
              Action onSnapped = {});
    bool CanSnap() const { return !customSnapping; }
    void KillSnapping();
    void SnapAction(bool doJump, bool doLook, const engine::Transform& snapPosition, bool snapIn,
                    Action onComplete = {});
    void LookAt(engine::Vector3 lookAt, float duration);
    /// Puts the player on the present cell's spawn point.
    void WarpPlayer(bool doBlink);
    void RearrangeMop();
    void OnRestart(PrisonRoom& prisonRoom) override;
    void ApplyBlast(engine::Vector3 blastPosition, float blastForce) override;

    // Behaviours, and being caught.
    void SetBehaviour(BehaviourAnimationType type, bool isEvent) override;
    engine::Routine BehaviourRoutine(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot) override;
    void StopBehaviourAnimation() override;
    void KillBehaviour();
    void PlayCaughtRealizeAnim();
    void GetCaughtWithoutEventInvoke();
    void InvokeCaughtAnimationEnd() { OnPlayerCaughtAnimationEnd.Raise(); }

    // Fights, bribes and dice.
    void WhileFighting() override { WhileFightingEvent(); }
    engine::Routine HitRoutine() override;
    void OnDamageAboutToKill() override {}
    void ThrowPunch();
    void AcceptBribe(Action onComplete);
    void TryExecuteLostEnoughTask();
    void ToggleFalse();
    void SetDiceRolling(bool state);

    // Money.
    void DropMoney();
    void EarnMoney(int money);
    MoneyLoseFeedback& CreateCurrency(int money);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void OnTakeDamage(float, engine::Vector3) override {}
    void OnFirstTimeTakeDamage() override {}
    void OnDestroyed() override;
    void OnDealDamage(engine::Vector3 hitPosition) override;
    void OnKill() override;
    void OnToggleState(bool state, IToggleable& source) override;

private:
    // player_brain.cpp
    void OnItemAdd();
    void OnItemRemove();
    void OnDayChanged(bool day);
    void Restart();
    void ReleaseMovement();
    void RestartDigging();
    void Warp();
    MoneyLoseFeedback& ShowMoney(int amount, bool isNegative);

    // player_brain_movement.cpp
    void OnPhysicsStep() override;
    void MoveAndRotate();
    void MoveWith(engine::Vector3 input, float magnitude);
    void RotateWith(engine::Vector3 input);
    void SetMagnitude(float value, bool isDamped);
    void TryStoppingRigidbody();
    engine::Routine FinishSnap(float seconds, Action onSnapped);
    void OnDollyCartActivity(bool showing) { _dollyCartShowing = showing; }
    void OnMopStateChanged(bool state);
    engine::Routine TakeMopPose(bool state);
    void SitOnMop();
    engine::Routine BlastRoutine(engine::Vector3 blastPosition, float blastForce);

    // player_brain_digging.cpp
    void SubscribeDigLevelEvents();
    void UnsubscribeDigLevelEvents();
    void OnMiningStarted(LookDirection direction, bool useLadder);
    void OnMiningTriggered();
    void OnMovementReset();
    engine::Routine ResetLayersAfter(float delay);
    void OnSnapState(bool state, LookDirection direction);
    void OnLadderAction(bool state, bool isTop, engine::BodyConstraints constraints);
    void OnLadderState(bool isClimbing, LadderMovement direction);
    void OnMovementDirectionChanged(LadderMovement direction, bool isClimbing);
    void OnPointReached(bool isTop, LadderController& ladderController);
    void OnJumpTriggered(engine::Vector3 position, LadderController& ladderController);
    void OnJumpComplete();

    // player_brain_behaviours.cpp
    engine::Routine WalkTo(engine::Ref<PrisonInteractableObject> spot, bool doJump, bool doLook);
    /// Answers the wait for its end.
    engine::Wait PlayBehaviourClip(const engine::AnimationClip& clip, const BehaviourAnimationData& data);
    void OnNightCountdownEnd() { PlayCaughtRealizeAnim(); }
    void DisableMiningRoutine();
    void EmoteTowardsGuard();
    engine::Routine AnimateAfter(float delay);
    void OnGuardCaught();
    BehaviourAnimationType CaughtBehaviour() const;
    void FinishBeingCaught();
    void OnLockPickStateChanged(bool state);

    // player_brain_fights.cpp
    void OnFightButtonClick() { ThrowPunch(); }

    engine::Ref<engine::Camera> _camera;
    RoomPartType _playerRoomState = RoomPartType::Outside;
    engine::BodyConstraints _rigidbodyConstraint = engine::BodyConstraints::None;
    LookDirection _lastDirection = LookDirection::Up;
    int _miningAnimationIndex = 0;
    int _lostFightCount = 0;
    float _speed = 0;
    float _changedSpeed = 0;
    bool _speedChanged = false;
    /// A swing was made on the ladder, so the next climb resets the animation layers.
    bool _canResetMovement = false;
    bool _isCaught = false;
    bool _inLadder = false;
    bool _usingMop = false;
    bool _isSnapping = false;
    bool _dollyCartShowing = false;
};

}  // namespace game
