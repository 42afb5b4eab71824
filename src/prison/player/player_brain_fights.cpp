/*
 * Runs the player's side of a fight: punches, the win or loss that ends it, and the bribe that
 * replaces it. OnDestroyed and OnKill decide the outcome and act it out for kOutcomeSeconds before
 * the state is switched off. A win that is already set blocks a later loss, and a destroyed player
 * can't win.
 */
#include "engine/engine.h"
#include "foundation/bars/health_bar.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/character_effect_handler.h"
#include "prison/fights/fight_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

using engine::tween::DelayedCall;

/// How long a win or a loss is acted out.
constexpr float kOutcomeSeconds = 5;

}  // namespace

void PlayerBrain::ThrowPunch() {
    // The button can still be pressed while it fades, before a fight or after it.
    if (!CanAttack() || !HasStamina() || !Opponent() || Opponent()->IsDestroyed()) return;
    StartRoutine(HitRoutine());
    OnAttack();
    // The hit position is read now, at the throw, and not when the damage lands after
    // hitDamageDelay.
    AttackToOpponent(*characterAnimator, GameSettings::Current()->roomSettings.hitDamageDelay, Damage(),
                     Opponent()->TakeHitPoint()->Position(), *this);
}

// The attacking flag covers the whole of HitCounter and falls only when that has finished.
engine::Routine PlayerBrain::HitRoutine() {
    SetIsAttacking(true);
    co_await HitCounter();
    SetIsAttacking(false);
}

void PlayerBrain::OnDealDamage(engine::Vector3 hitPosition) {
    characterEffectHandler->PlayPlayerHitEffect(hitPosition);
}

void PlayerBrain::OnDestroyed() {
    if (OnWonState()) return;
    // If both fighters are down, the player wins. This must precede SetIsDestroyed, because OnKill
    // returns for a destroyed player.
    if (Opponent() && Opponent()->IsDestroyed()) return OnKill();

    SetIsDestroyed(true);
    ++_lostFightCount;
    characterAnimator->SetLost();
    characterAnimator->UseAnimationParticle(AnimationParticleType::Cry);
    // With fightLiveCount 3, the first two losses leave the flag alone and the third sets it. The
    // count isn't reset here.
    if (_lostFightCount == GameSettings::Current()->playerSettings.fightLiveCount) {
        FightManager::Instance()->isPlayerLostEnough = true;
    }
    characterEffectHandler->PlayLoseEffect();
    DelayedCall(this, kOutcomeSeconds, [this] { TryExecuteLostEnoughTask(); });
}

// A loss below the limit does nothing at this point: neither EndFight nor ToggleFalse is called.
void PlayerBrain::TryExecuteLostEnoughTask() {
    if (!FightManager::Instance()->isPlayerLostEnough) return;
    FightManager::Instance()->EndFight(false);
    ToggleFalse();
}

void PlayerBrain::OnKill() {
    if (OnWonState() || IsDestroyed()) return;
    SoundManager::Instance()->PlaySound("fight_win");
    SetOnWonState(true);
    characterAnimator->SetWon();
    DelayedCall(this, kOutcomeSeconds, [this] { ToggleFalse(); });
}

// Common exit for a win and a final loss. Clearing the won state lets OnDestroyed and OnKill work
// again in the next fight.
void PlayerBrain::ToggleFalse() {
    SetDiceRolling(false);
    SetOnWonState(false);
    SetState(false);
    characterAnimator->ResetAnimationLayers();
}

void PlayerBrain::OnToggleState(bool state, IToggleable& source) {
    playerToggleInvoker->SetActiveState(state);
    // Every toggle reaches the invoker, but the fight pose is taken only if the source is also an
    // IFighter; for others the cast yields null.
    if (state && dynamic_cast<IFighter*>(&source)) characterAnimator->SetFightAnimation();
}

void PlayerBrain::SetDiceRolling(bool state) {
    characterAnimator->SetDiceRolling(state);
    diceRollingInvoker->SetActiveState(state);
}

// Plays the clip directly and not through SetBehaviour, so hasBehaviour stays untouched. The chain
// needs at least one clip, as at(0) throws on an empty one. An empty onComplete is allowed; the
// player's state is switched off only after it has run.
void PlayerBrain::AcceptBribe(Action onComplete) {
    healthBar->GetObject().SetActive(false);
    const BehaviourAnimationData& data =
        characterAnimator->behaviourAnimationsAsset->GetAnimationData(BehaviourAnimationType::TakeBribe);
    const engine::Wait handOver = PlayBehaviourClip(*data.animationChain.at(0), data);
    DelayedCall(this, static_cast<float>(handOver.seconds), [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        characterAnimator->ResetAnimationLayers();
        SetState(false);
    });
}

}  // namespace game
