#pragma once

#include <array>

#include "digging/blocks/mining_prop.h"
#include "digging/mining/look_direction.h"
#include "engine/world/layers.h"
#include "firstplay/devtools/debug_item.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class Block;
class CharacterBrainBase;
class CharacterPersistData;
class FillBarController;
class GameStateListener;
class LadderChecker;
class PlayerBrain;
class PlayerToolHandler;
struct MineAnimationPair;

/// Turns taps on the dig button into swings at blocks, and keeps the player's stamina and power.
/// It leaves the player's tree at the start and follows at chest height, with a trigger that feels for blocks.
class MineController : public MiningProp, public IDebugItem {
public:
    /// A rest begins.
    inline static engine::Event<> OnStaminaDepleted;
    inline static engine::Event<> OnStaminaReCharged;
    /// With the amount and the maximum.
    inline static engine::Event<float, float> OnStaminaUpdated;
    inline static engine::Event<float, float> OnPowerChanged;
    /// With the player's countdown in seconds.
    inline static engine::Event<float> onCountdownChanged;

    engine::Event<Block&> onMineStarted;
    /// With whether the player is on a ladder.
    engine::Event<LookDirection, bool> onMiningStarted;
    engine::Event<LookDirection> onMiningTriggered;
    engine::Event<Block&> onDealDamage;
    engine::Event<bool, LookDirection> onSnapState;
    engine::Event<> onMovementReset;

    // Authored.
    engine::Ref<PlayerToolHandler> playerToolHandler;
    engine::Ref<CharacterBrainBase> character;
    engine::Ref<GameStateListener> canMineListener;
    engine::Ref<LadderChecker> ladderChecker;
    /// Towards the last target.
    LookDirection mineDirection = LookDirection::Up;
    engine::Ref<FillBarController> staminaFillBar;
    engine::Ref<FillBarController> powerFillBar;
    engine::LayerMask layerMask;
    bool isSweating = false;
    /// The share of stamina below which the player sweats.
    float sweatThreshold = 0;
    engine::Ref<engine::ParticleSystem> sweatingParticle;
    engine::Ref<engine::SkinnedMeshRenderer> playerSkin;

    using MiningProp::Init;
    void Init(PlayerBrain& playerBrain);
    void Restart();

    /// One tap on the dig button.
    void OnClick();
    void EnableMining(bool state) { _miningEnabled = state; }
    bool MiningDisabled() const;
    bool IsMining() const { return _isMining; }
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }
    /// Refuses taps for two seconds.
    void DisableRoutine();

    engine::Ref<Block> CurrentBlock() const { return _currentBlock; }
    void SetCurrentBlock(engine::Ref<Block> block) { _currentBlock = block; }
    float GetDamage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }

    // For the player and the ladders.
    /// Whether the player should wait, and how long, before it resets its animation layers.
    bool IsDelayedReset(float& delay) const;
    bool CanJump() const;
    bool IsClimbDisabled() const { return _isMining; }
    void OnPointReached() { onMovementReset.Raise(); }

    // For clip events. Neither costs the block any health.
    void PlayHitSound();
    void PlayHitParticle();

    // Stamina and power.
    bool HasEnoughStamina() const { return _staminaAmount > 0 && !_isResting; }
    void SetInfiniteStamina(bool state);
    bool IsStaminaInfinite() const { return _infinite; }
    void GetPersistData(const CharacterPersistData& data);

    std::vector<DebugSliderData> GetData() const override;
    void SetValues(const Values& data) override;

private:
    // mine_controller.cpp
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine QueueAction();
    engine::Routine DisableForAWhile();
    void TryMining();
    engine::Ref<Block> GetClosestBlock(float radius);
    engine::Routine Mine();
    void Trigger(const MineAnimationPair& pair);
    engine::Routine TriggerLock(float delay);
    void CheckClimbingSetMovement();
    void OnCharacterMovementChanged(bool state);
    void OnBlockDestroyed(Block& block);
    void SnapMining(const Block& block);
    void KillSnap();
    void FinishSnapping();

    // mine_controller_stamina.cpp
    void DecreasePower();
    void SetPower(float value);
    void FillPower();
    void GetInfinitePower() { _powerDecreaseDisabled = true; }
    engine::Routine TryIncreaseStamina();
    void UpdateStamina();
    void UpdateStaminaBar();
    void SetMax();
    void GetStatsOnMiningDone(bool isMining);
    void HandleSweating();
    void ShowSweat(float amount);

    std::array<engine::Ref<engine::Collider>, 30> _result;
    engine::Ref<PlayerBrain> _brain;
    engine::Ref<Block> _currentBlock;
    /// The block whose reward popup is open.
    engine::Ref<Block> _popupBlock;
    float _offset = 0;
    float _damage = 0;
    float _mineSpeed = 0;
    bool _miningEnabled = false;
    bool _disabled = false;
    bool _isMining = false;
    bool _inAnimation = false;
    /// A hit was dealt in this frame.
    bool _triggerLock = false;
    /// The recovery after a hit.
    bool _triggerLock2 = false;
    bool _isSnapping = false;
    /// Runs for as long as a tap made during a swing is remembered.
    engine::RoutineHandle _mineActionOnQueueRoutine;

    float _staminaAmount = 0;
    float _staminaMax = 0;
    float _powerAmount = 0;
    float _staminaIncreaseDelay = 0;
    float _sweatingBorder = 0;
    float _sweatingAmount = 0;
    bool _isResting = false;
    bool _staminaDecreasing = false;
    bool _infinite = false;
    bool _powerDecreaseDisabled = false;
    engine::RoutineHandle _tryIncreaseStaminaRoutine;
};

}  // namespace game
