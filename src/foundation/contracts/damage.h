#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/world/routine.h"

namespace game {

/// Something with health: a block, a rock, a fighter. Implemented by components.
class IDamageTaker {
public:
    virtual ~IDamageTaker() = default;

    engine::Event<> onTakeDamage;
    engine::Event<> onDestroyed;

    virtual float CurrentHealth() const { return _currentHealth; }
    virtual void SetCurrentHealth(float health) { _currentHealth = health; }
    virtual int MaxHealth() const { return _maxHealth; }
    virtual void SetMaxHealth(int health) { _maxHealth = health; }
    virtual bool IsDestroyed() const { return _isDestroyed; }
    virtual void SetIsDestroyed(bool isDestroyed) { _isDestroyed = isDestroyed; }

    /// Answers whether this hit destroyed the taker.
    bool TakeDamage(float damage, engine::Vector3 hitPosition);
    /// Also acts on a taker that is destroyed already.
    void Destroy();
    /// Destroys a taker whose health is used up, and answers whether it did.
    bool CheckIsDestroyed();
    bool IsDamageLethal(int damage) const { return CurrentHealth() <= static_cast<float>(damage); }

protected:
    /// Ahead of every hit that counts, before health is read.
    virtual void OnBeforeDamage() {}
    virtual void OnTakeDamage(float damage, engine::Vector3 hitPosition) = 0;
    virtual void OnDestroyed() = 0;
    /// Before a hit that lands at full health.
    virtual void OnFirstTimeTakeDamage() = 0;
    virtual bool IsDamageNegated() const { return IsDestroyed(); }

private:
    float _currentHealth = 0;
    int _maxHealth = 0;
    bool _isDestroyed = false;
};

/// Something that hurts damage takers.
class IDamageDealer {
public:
    inline static engine::Event<> OnSomeoneKilled;

    virtual ~IDamageDealer() = default;

    virtual int Damage() const { return _damage; }
    virtual void SetDamage(int damage) { _damage = damage; }

    /// Answers whether the taker is destroyed, by this blow or before it.
    bool DealDamage(int damage, engine::Vector3 hitPosition, IDamageTaker& damageTaker);
    /// Start it on the dealer's own component.
    engine::Routine DealDamageWithDelay(float delay, int damage, engine::Vector3 hitPosition,
                                        engine::Ref<IDamageTaker> damageTaker, bool condition);

    /// Called by fighters ahead of a lethal blow.
    virtual void OnDamageAboutToKill() = 0;

protected:
    virtual void OnDealDamage(engine::Vector3 hitPosition) = 0;
    virtual void OnKill() = 0;

private:
    int _damage = 0;
};

}  // namespace game
