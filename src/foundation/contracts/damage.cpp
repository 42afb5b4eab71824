/*
 * Runs a hit from dealer to taker: hooks and health first, then events, then the check that may
 * destroy the taker. The result travels back so that the dealer can raise its kill events.
 */
#include "foundation/contracts/damage.h"

namespace game {

bool IDamageTaker::TakeDamage(float damage, engine::Vector3 hitPosition) {
    if (IsDamageNegated()) return false;
    OnBeforeDamage();
    // Tested before the subtraction, while the old health is still there. The fraction is dropped:
    // at a maximum of 100, 100.4 counts as full and 99.6 does not.
    if (damage > 0 && MaxHealth() == engine::TruncateToInt(CurrentHealth())) OnFirstTimeTakeDamage();
    SetCurrentHealth(CurrentHealth() - damage);
    OnTakeDamage(damage, hitPosition);
    onTakeDamage.Raise();
    return CheckIsDestroyed();
}

void IDamageTaker::Destroy() {
    SetCurrentHealth(0);
    SetIsDestroyed(true);
    OnDestroyed();
    onDestroyed.Raise();
}

bool IDamageTaker::CheckIsDestroyed() {
    if (IsDestroyed() || CurrentHealth() > 0) return false;
    Destroy();
    return true;
}

bool IDamageDealer::DealDamage(int damage, engine::Vector3 hitPosition, IDamageTaker& damageTaker) {
    // Reports true without a hit, so a blow to a destroyed taker raises no second kill.
    if (damageTaker.IsDestroyed()) return true;
    const bool killed = damageTaker.TakeDamage(static_cast<float>(damage), hitPosition);
    OnDealDamage(hitPosition);
    if (!killed) return false;
    OnKill();
    OnSomeoneKilled.Raise();
    return true;
}

engine::Routine IDamageDealer::DealDamageWithDelay(float delay, int damage, engine::Vector3 hitPosition,
                                                   engine::Ref<IDamageTaker> damageTaker, bool condition) {
    co_await engine::Seconds(delay);
    // condition was fixed when the routine was started, while the taker is tested after the wait
    // because it may have gone.
    if (condition && damageTaker) DealDamage(damage, hitPosition, *damageTaker);
}

}  // namespace game
