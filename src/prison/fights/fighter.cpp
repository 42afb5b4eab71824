/*
 * Keeps what fighters share: health and damage worked out from power, the health bar, and the
 * routine that drives a bout. SubscribeAndCheck must come first, since the handlers use the bar.
 * StartFight then runs WhileFighting once a frame until the fighter is gone, switched off or in a
 * newer bout, and AttackToOpponent starts the cool-down and the delayed damage of one blow.
 */
#include "prison/fights/fighter.h"

#include "engine/world/scene_object.h"
#include "foundation/bars/health_bar.h"
#include "foundation/settings/game_settings.h"
#include "idle/characters/character_animator.h"

namespace game {
namespace {

constexpr float kHealthBarSeconds = 0.25f;

}  // namespace

void IFighter::SubscribeAndCheck(const engine::SceneObject& object) {
    InitComponents(object);
    SubscribeEvents();
}

void IFighter::InitComponents(const engine::SceneObject& object) {
    GetReference(object);
    healthBar->GetObject().SetActive(false);
}

void IFighter::SubscribeEvents() {
    onTakeDamage.Add(this, &IFighter::ShowLostHealth);
    OnToggle.Add(this, &IFighter::OnToggled);
}

void IFighter::UnsubscribeEvents() {
    onTakeDamage.Remove(this, &IFighter::ShowLostHealth);
    OnToggle.Remove(this, &IFighter::OnToggled);
}

void IFighter::OnToggled(bool state, IToggleable&) {
    healthBar->GetObject().SetActive(state);
    // The reset follows a switch in either direction, so a fighter who goes off is refilled too.
    ResetComponents();
}

void IFighter::ResetComponents() {
    SetMaxHealth(_power);
    SetCurrentHealth(static_cast<float>(MaxHealth()));
    // Integer division drops the remainder: a power of 105 gives 3, 139 still gives 3, and
    // anything from 0 to 34 gives 0.
    SetDamage(_power / kPowerPerDamage);
    _hitCounter = engine::Seconds(_hitInterval);
    _attackedCount = 0;
    SetIsDestroyed(false);
    healthBar->SetFillAmount(CurrentHealth(), static_cast<float>(MaxHealth()));
}

void IFighter::ShowLostHealth() {
    healthBar->SetFillAmountWithTween(CurrentHealth(), static_cast<float>(MaxHealth()), kHealthBarSeconds);
}

void IFighter::StartFight(const FighterProperties&, engine::Ref<IFighter> opponent, engine::Component& host) {
    host.StartRoutine(StartFightRoutine(this, opponent));
}

engine::Routine IFighter::StartFightRoutine(engine::Ref<IFighter> fighter, engine::Ref<IFighter> opponent) {
    // The loop below tests this state, so it would end before its first frame if the fighter were
    // not switched on here.
    fighter->SetState(true);
    fighter->SetOpponent(opponent);
    // A fighter who goes off and on within one frame has begun another bout, with a routine of its own.
    const int bout = ++fighter->_bout;
    while (fighter && fighter->IsStateActive() && fighter->_bout == bout) {
        fighter->WhileFighting();
        co_await engine::EndOfFrame();
    }
}

void IFighter::AttackToOpponent(CharacterAnimator& characterAnimator, float damageDelay, int damage,
                                engine::Vector3 hitPosition, engine::Component& host) {
    if (IsDestroyed()) return;
    // The count goes out before it rises, so the first blow after a reset is number 0, an even
    // number, which FightAnimationData gives to the right hand.
    characterAnimator.Attack(_attackedCount++);
    OnAttacked.Raise();
    // While the flag is set, CanAttack answers false, which spaces the blows.
    host.StartRoutine(ToggleIsAttacking(this, GameSettings::Current()->roomSettings.attackDensity));
    host.StartRoutine(DealDamageWithDelay(damageDelay, damage, hitPosition, _opponent, !IsDestroyed()));
}

engine::Routine IFighter::ToggleIsAttacking(engine::Ref<IFighter> fighter, float duration) {
    fighter->SetIsAttacking(true);
    co_await engine::Seconds(duration);
    // The host runs this routine, so the fighter may be destroyed during the wait.
    if (fighter) fighter->SetIsAttacking(false);
}

}  // namespace game
