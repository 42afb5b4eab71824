/*
 * Takes the inmate through an invasion of his cell, from walking up to the player to the fight,
 * bribe or dice that settles it. GoFightInvader leads through WalkUpToPlayer and FacePlayer to
 * SetInvaded, which gives the fight manager the cell's fighter data. WhileFighting times his
 * blows, and OnTakeDamage adds a hit back. His defeat, an accepted bribe or a dice roll won by the
 * player ends in ExecuteFightEndTask, which gives up the cell; his own win goes through
 * FinishCelebrating. Delayed calls link the stages, while hasBehaviour keeps ordinary behaviours
 * from starting.
 */
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "presentation/effects/character_effect_handler.h"
#include "presentation/panels/fighter_popup.h"
#include "prison/fights/fight_effects.h"
#include "prison/fights/fight_group.h"
#include "prison/fights/fight_manager.h"
#include "prison/fights/ragdoll_effect.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"

namespace game {
namespace {

using engine::tween::DelayedCall;

/// After the player has left the ladder.
constexpr float kApproachDelay = 0.2f;
constexpr float kShortestAttackPause = 0.8f;
constexpr float kLongestAttackPause = 2.2f;
// Added up from frame times, this would take about 2 hours 46 minutes to reach, so in practice he
// stops attacking.
constexpr float kNoMoreAttacks = 9999;
constexpr float kHitBackDelay = 0.1f;
/// How long a win or a loss is acted out.
constexpr float kOutcomeSeconds = 5;
constexpr float kKnockedOutSeconds = 4;
constexpr float kGetUpSeconds = 1;

PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }
engine::Transform& FightPoint() { return *LevelReferences::Instance()->playerFightPoint; }

}  // namespace

// The face-off.

void PrisonerBrain::GoFightInvader() {
    SetInvaderState(true);
    StopBehaviourAnimation();
    StopToSnap();
    RotateToPlayer();
    // Set after StopBehaviourAnimation has cleared it, so that OnFrame does not send him off
    // during the face-off.
    hasBehaviour = true;

    prisonRoom->CollectDiamonds();
    PersistManager::Instance()->CollectDiamond(prisonRoom->roomId);

    // Both radii stay off during the approach, and FacePlayer turns them on again once he stands
    // at the fight point.
    SetAgentRadius(false);
    Player().SetAgentRadius(false);
    // A reachDuration of 1 second, for example, makes him set off after 1.2 seconds.
    const float delay = GameSettings::Current()->ladderSettings.reachDuration + kApproachDelay;
    DelayedCall(this, delay, [this] { WalkUpToPlayer(); });
}

void PrisonerBrain::SetInvaderState(bool state) {
    _fightOnce = state;
    prisonerRoomPlayerAction->SetActiveState(state);
}

void PrisonerBrain::RotateToPlayer() { LookAtTarget(Player().GetTransform()); }

void PrisonerBrain::WalkUpToPlayer() {
    WrapClosestPoint();
    MoveTo(FightPoint().Position(), 0, [this] { Snap(FightPoint(), [this] { FacePlayer(); }); });
}

void PrisonerBrain::FacePlayer() {
    characterAnimator->SetMagnitude(0);
    SetInvaded();
    GetTransform().SetRotation(FightPoint().Rotation());
    SetAgentRadius(true);
    Player().SetAgentRadius(true);
}

void PrisonerBrain::SetInvaded() {
    FightManager::Instance()->SetPrisonerInvaded(prisonRoom->GetFighterData(), *fightGroup);
}

// The fight.

void PrisonerBrain::OnToggleState(bool state, IToggleable& toggleable) {
    ResetAttackDuration();
    if (!state) {
        characterAnimator->SetDiceRolling(false);
    } else if (dynamic_cast<IFighter*>(&toggleable)) {
        // The fight stance is for a fighter on the other side; other toggleables leave the
        // animation as it is.
        characterAnimator->SetFightAnimation();
    }
}

void PrisonerBrain::ResetAttackDuration() {
    _attackDuration = 0;
    _attackFreq = engine::Random::Range(kShortestAttackPause, kLongestAttackPause);
}

void PrisonerBrain::WhileFighting() {
    // The count stops once the pause is reached, so a blow that falls due during an attack waits
    // for it to end. A pause of 1.5 seconds takes about 90 frames at 60 per second.
    if (_attackDuration < _attackFreq) _attackDuration += engine::Time::Delta();
    if (IsAttacking() || _attackDuration < _attackFreq) return;
    Attack();
    ResetAttackDuration();
}

void PrisonerBrain::Attack() {
    // He is still switched on while he celebrates.
    if (OnWonState()) return;
    AttackToOpponent(*characterAnimator, GameSettings::Current()->roomSettings.hitDamageDelay, Damage(),
                     Opponent()->TakeHitPoint()->Position(), *this);
}

engine::Routine PrisonerBrain::HitRoutine() {
    SetIsAttacking(true);
    co_await HitCounter();
    SetIsAttacking(false);
}

void PrisonerBrain::OnTakeDamage(float, engine::Vector3) {
    // This blow comes on top of the timed ones and does not reset their pause. A hit taken during
    // his own attack brings no extra one.
    if (!IsAttacking()) DelayedCall(this, kHitBackDelay, [this] { Attack(); });
}

void PrisonerBrain::OnDealDamage(int, engine::Vector3 hitPosition) {
    characterEffectHandler->PlayAIHitEffect(hitPosition);
}

void PrisonerBrain::OnDestroyed() {
    if (OnWonState()) return;
    SetState(false);
    characterEffectHandler->PlayLoseEffect();
    characterEffectHandler->PlayDestroyedEffect();
    // Going off has just reset him for the next fight.
    SetIsDestroyed(true);
    SetIsStateActive(false);
    // Must come after switching off, because ResetAttackDuration, called from OnToggleState, would
    // put the pause back between 0.8 and 2.2 seconds.
    _attackFreq = kNoMoreAttacks;

    characterAnimator->SetLost();
    // Four seconds down and one getting up add up to the five of kOutcomeSeconds, so he is due on
    // his feet when the cell changes hands.
    PlayRagdoll(kKnockedOutSeconds);
    DelayedCall(this, kOutcomeSeconds, [this] {
        characterAnimator->ResetAnimationLayers();
        ExecuteFightEndTask();
    });
}

void PrisonerBrain::PlayRagdoll(float delay) {
    RagdollSetter::PlayEffect(*characterFightEffectListener, delay, kGetUpSeconds, *this);
}

void PrisonerBrain::OnKill() {
    // A beaten inmate cannot win afterwards, and a second call during the celebration does not
    // schedule another ending.
    if (IsDestroyed() || OnWonState()) return;
    characterAnimator->SetWon();
    // Until FinishCelebrating clears this, Attack and OnDestroyed return early.
    SetOnWonState(true);
    DelayedCall(this, kOutcomeSeconds, [this] { FinishCelebrating(); });
}

void PrisonerBrain::FinishCelebrating() {
    SetOnWonState(false);
    SetState(false);
    characterAnimator->ResetAnimationLayers();
    // If the player may still go on, the face-off is set up again and hasBehaviour stays set.
    // Otherwise the level restarts and he is free to behave.
    if (!FightManager::Instance()->isPlayerLostEnough) return SetInvaded();
    FightManager::Instance()->RestartLevel();
    hasBehaviour = false;
}

void PrisonerBrain::ExecuteFightEndTask() {
    // The result of EndFight decides whether he walks to his next cell at once.
    ClaimRoomAndMoveToNext(FightManager::Instance()->EndFight(true));
    SetInvaderState(false);
}

// Bribes and dice.

void PrisonerBrain::AcceptBribe() {
    GetTransform().SetRotation(FightPoint().Rotation());
    // The player gets an empty callback, so the fight ends once, when the inmate's own clip is
    // over.
    Player().AcceptBribe({});
    AcceptBribe([this] { ExecuteFightEndTask(); });
}

void PrisonerBrain::AcceptBribe(Action onComplete) {
    PlayOnce(BehaviourAnimationType::TakeBribe, std::move(onComplete));
}

void PrisonerBrain::OnBribeNotAccepted() {
    PlayOnce(BehaviourAnimationType::NotEnoughBribe, [] { FighterPopup::OnBribeNotEnoughAnimationEnd.Raise(); });
}

void PrisonerBrain::PlayOnce(BehaviourAnimationType type, Action onComplete) {
    const BehaviourAnimationData& data = BehaviourData(type);
    // Plays the first clip of the chain and no other; at throws if the chain is empty.
    const engine::AnimationClip& clip = *data.animationChain.at(0);
    characterAnimator->SetBehavioursAnimation(clip, data.animationLayerId, AccessoryType::None);
    DelayedCall(this, CharacterAnimator::GetClipLength(clip, data.speed), [this, onComplete = std::move(onComplete)] {
        // The callback runs before the layers are reset, so the reset also clears an animation
        // that the callback starts on them.
        if (onComplete) onComplete();
        characterAnimator->ResetAnimationLayers();
    });
}

void PrisonerBrain::OnDiceRollComplete(bool isPlayerWon) {
    // When the player loses the roll, nothing changes here and the inmate keeps his cell.
    if (!isPlayerWon) return;
    SetState(false);
    ExecuteFightEndTask();
    hasBehaviour = _fightOnce = false;
}

}  // namespace game
