#pragma once

#include "engine/world/component.h"
#include "foundation/contracts/damage.h"
#include "foundation/contracts/stat_bars.h"
#include "foundation/contracts/toggleable.h"

namespace game {

class CharacterAnimator;
class IFighter;

/// One side of a fight.
struct FighterProperties {
    engine::Ref<IFighter> fighter;
    engine::Ref<engine::Transform> fighterTransform;
    /// Which way the fighter faces.
    engine::Quaternion rotation = engine::kIdentity;
};

// Attacks need no data and no help from their clips: these two carry nothing.
struct FighterAttackData {};
class AttackAnimationKeyframeHelper : public engine::Component {};

/// Somebody who can fight for a cell. Health and damage both come from the power. Implemented by components.
class IFighter : public IDamageTaker, public IDamageDealer, public IToggleable, public IHealthBar {
public:
    static constexpr int kPowerPerDamage = 35;

    engine::Event<> OnAttacked;

    /// An attack is in its cool-down.
    bool IsAttacking() const { return _isAttacking; }
    void SetIsAttacking(bool state) { _isAttacking = state; }
    int AttackedCount() const { return _attackedCount; }
    void SetAttackedCount(int count) { _attackedCount = count; }
    engine::Ref<IFighter> Opponent() const { return _opponent; }
    void SetOpponent(engine::Ref<IFighter> opponent) { _opponent = opponent; }
    /// The wait between two blows, as of the last reset.
    engine::Wait HitCounter() const { return _hitCounter; }
    void SetHitCounter(engine::Wait wait) { _hitCounter = wait; }
    /// Where the opponent's blows land.
    engine::Ref<engine::Transform> TakeHitPoint() const { return _takeHitPoint; }
    void SetTakeHitPoint(engine::Ref<engine::Transform> point) { _takeHitPoint = point; }
    int Power() const { return _power; }
    void SetPower(int power) { _power = power; }
    float HitInterval() const { return _hitInterval; }
    void SetHitInterval(float seconds) { _hitInterval = seconds; }
    /// The fighter is showing its win.
    bool OnWonState() const { return _onWonState; }
    void SetOnWonState(bool state) { _onWonState = state; }

    /// Called in every frame of a fight.
    virtual void WhileFighting() = 0;
    /// The cool-down after a blow.
    virtual engine::Routine HitRoutine() = 0;

    /// Finds and hides the health bar, and starts to keep it up to date.
    void SubscribeAndCheck(const engine::SceneObject& object);
    void UnsubscribeEvents();
    void ResetComponents();
    /// The host runs the fight's routine until the fighter is switched off.
    void StartFight(const FighterProperties& properties, engine::Ref<IFighter> opponent, engine::Component& host);
    void AttackToOpponent(CharacterAnimator& characterAnimator, float damageDelay, int damage,
                          engine::Vector3 hitPosition, engine::Component& host);
    bool CanAttack() const { return !IsAttacking() && !IsDestroyed(); }

private:
    void InitComponents(const engine::SceneObject& object);
    void SubscribeEvents();
    void OnToggled(bool state, IToggleable& toggleable);
    void ShowLostHealth();
    static engine::Routine StartFightRoutine(engine::Ref<IFighter> fighter, engine::Ref<IFighter> opponent);
    static engine::Routine ToggleIsAttacking(engine::Ref<IFighter> fighter, float duration);

    int _bout = 0;
    bool _isAttacking = false;
    int _attackedCount = 0;
    engine::Ref<IFighter> _opponent;
    engine::Wait _hitCounter;
    engine::Ref<engine::Transform> _takeHitPoint;
    int _power = 0;
    float _hitInterval = 0;
    bool _onWonState = false;
};

}  // namespace game
