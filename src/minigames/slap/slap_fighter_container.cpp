/*
 * Holds one fighter's side of a fight, from loading his stats to his win or loss. The fight
 * handler calls LoadData, then SetActivity at each change of turn and ExecuteTask at each slap.
 * ExecuteTask starts the slapper's clip but leaves the target waiting, and the hit lands when the
 * animation event onSlapped reaches OnSlapped. OnTakeDamage and OnDestroyed deal with the outcome,
 * and a fall is announced to both fighters, who then play their endings. The static flag
 * IsSlapFighterDestroyed stops idle clips and further slaps until the next fight clears it.
 */
#include "minigames/slap/slap_fighter_container.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/world/scene_object.h"
#include "foundation/camera/camera_render_texture_container.h"
#include "idle/characters/character_animator.h"
#include "idle/characters/character_brain_base.h"
#include "idle/upgrades/upgrade_listener.h"
#include "minigames/slap/physics_projectile_shooter.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_manager.h"
#include "prison/characters/animation_particle.h"
#include "prison/fights/ragdoll_effect.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

constexpr float kEndClipDelay = 0.5f;

void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip);
}

}  // namespace

// The type of the brain decides the side. Without a brain the answer is false, the same as for an
// opponent.
bool SlapFighterContainer::IsPlayer() const { return brain && dynamic_cast<PlayerBrain*>(brain.Get()) != nullptr; }

// Loading.

void SlapFighterContainer::LoadData(const SlapData& data) {
    if (IsPlayer()) {
        LoadPlayerStats();
        // LoadData can run more than once on a container; the flag keeps one subscription, so an
        // upgrade is not handled twice.
        if (!_listensToUpgrades) {
            damageListener->onUpgraded.Add(this, &SlapFighterContainer::OnUpgraded);
            healthListener->onUpgraded.Add(this, &SlapFighterContainer::OnUpgraded);
            _listensToUpgrades = true;
        }
    } else {
        const SlapFighterData& opponent = SlapManager::RemoteData()
                                              .leagueData.CurrentLeague(SlapManager::SlapSaveData().leaguePoint)
                                              .GetFighterData(SlapManager::SlapSaveData().leaguePoint);
        SetDamage(opponent.damage);
        SetMaxHealth(opponent.health);
        brain->InitProperties();
        // The subscription has to stand before OnRenderTextureCalled is raised below, or a
        // portrait made during that call would be missed.
        if (!_waitsForPortrait) {
            CameraRenderTextureHandler::OnRenderObjectCreated.Add(this, &SlapFighterContainer::OnRenderObjectCreated);
            _waitsForPortrait = true;
        }
    }
    SetCurrentHealth(static_cast<float>(MaxHealth()));
    CharacterAnimator& animator = *brain->characterAnimator;
    if (data.animatorController) animator.Animator().SetController(data.animatorController);
    _slapDamageMultiplier = 1;
    CameraRenderTextureHandler::OnRenderTextureCalled.Raise(id, animator.animator->GetObject());
    // Raised last, because the displayers read health and maximum straight from this container.
    onDataLoad.Raise(*this);
}

void SlapFighterContainer::LoadPlayerStats() {
    SetDamage(static_cast<int>(damageListener->SaveData().value));
    SetMaxHealth(static_cast<int>(healthListener->SaveData().value));
}

void SlapFighterContainer::OnUpgraded() {
    // The old maximum must be read before the stats are reloaded. With 80 of 100 health and a new
    // maximum of 120, 20 is added and the fighter stands at 100 of 120. A damage upgrade adds 0
    // health but still refreshes the displays.
    const int previous = MaxHealth();
    LoadPlayerStats();
    _addedHealth = MaxHealth() - previous;
    SetCurrentHealth(CurrentHealth() + static_cast<float>(_addedHealth));
    onDataLoad.Raise(*this);
}

void SlapFighterContainer::OnRenderObjectCreated(const std::string& /*targetId*/, engine::SceneObject& copy) {
    // Only the next copy is this fighter's portrait.
    CameraRenderTextureHandler::OnRenderObjectCreated.Remove(this, &SlapFighterContainer::OnRenderObjectCreated);
    _waitsForPortrait = false;
    if (const auto animator = copy.GetComponentInChildren<engine::Animator>(engine::Inactive::Include)) {
        animator->SetFloat("IdleSpeed", SlapManager::SettingsData().idleSpeed);
    }
}

// Turns.

void SlapFighterContainer::SetActivity(bool state) {
    activityEffects.SetActivity(state);
    waitEffects.SetActivity(state);
    // The effects above still follow the turn, but after a fall no idle clip may replace the win
    // or lose clip.
    if (IsSlapFighterDestroyed) return;
    // When an attack has set _disableSlappedIdle, the slapper's next SetActivity(false) leaves his
    // clip alone and uses the flag up; the one after that plays the idle again.
    if (state || !_disableSlappedIdle) return SetBehavioursAnimation(SlapManager::SettingsData().GetIdleClip(state));
    // The last attack runs on to its end instead.
    _disableSlappedIdle = false;
}

void SlapFighterContainer::ExecuteTask(bool isDamageDealer, const SlapActionData& mainAction) {
    if (isDamageDealer) {
        SetBehavioursAnimation(mainAction.clip);
        if (mainAction.disableSlappedIdle) _disableSlappedIdle = true;
        if (IsPlayer()) PlayOneShot(SlapFightHandler::CurrentPowerData().BeforeTakeDamageClip());
    } else {
        // The target's clip is stored, not played: he reacts in OnSlapped, at the moment the hand
        // arrives.
        _slapActionData = mainAction;
        if (!IsPlayer() && SlapFightHandler::CurrentPowerData().playWorriedParticle) OnWorried.Raise(HeadPosition());
    }
    _isGettingSlapped = !isDamageDealer;
}

void SlapFighterContainer::SetBehavioursAnimation(const SlapData::Clip& clip) {
    // A missing clip leaves the current animation running.
    if (!clip || !brain || !brain->characterAnimator) return;
    brain->characterAnimator->SetBehavioursAnimation(*clip, SlapManager::SettingsData().crossFadeDuration);
}

engine::Vector3 SlapFighterContainer::HeadPosition() const {
    const auto relay = brain->GetComponentInChildren<AnimationEventController>(engine::Inactive::Include);
    // The authored head point is preferred; without one, effects appear at the brain's own
    // position.
    if (relay && relay->headPoint) return relay->headPoint->Position();
    return brain->GetTransform().Position();
}

void SlapFighterContainer::ApplySlapSpeed(float value) {
    brain->characterAnimator->Animator().SetFloat("SlapSpeed", value);
}

void SlapFighterContainer::ApplyDamageModifier(float value) {
    // Keeps the highest value since LoadData set it to 1: after 2, a 1.5 changes nothing, and a
    // value below 1 never counts.
    if (value >= _slapDamageMultiplier) _slapDamageMultiplier = value;
}

// Slaps.

void SlapFighterContainer::OnSlapped(engine::Vector3 position) {
    waitEffects.SetActivity(false);
    // onSlapped is static and reaches both fighters, so the slapper is turned away here. His wait
    // effects have been switched off all the same.
    if (!_isGettingSlapped) return;
    SetBehavioursAnimation(_slapActionData.clip);
    // Lowered before the damage is dealt, so another onSlapped event from the same swing does not
    // hit twice.
    _isGettingSlapped = false;
    TakeDamage(static_cast<float>(SlapFightHandler::SlapDamage()), position);
    if (!IsPlayer()) OnNpcSlapped.Raise();
}

void SlapFighterContainer::OnTakeDamage(float /*damage*/, engine::Vector3 /*hitPosition*/) {
    // Raised to 0 before the event goes out, so the displays never show negative health: a hit of
    // 15 on 10 health reads as a loss of 10.
    if (CurrentHealth() < 0) SetCurrentHealth(0);
    OnTakeDamageAny.Raise(*this);
    const SlapPowerData& power = SlapFightHandler::CurrentPowerData();
    if (power.particle && ParticleManager::HasInstance()) {
        ParticleManager::Instance()->SpawnParticle(power.particle, HeadPosition());
    }
    PlayOneShot(power.hitClip);
    if (!IsPlayer()) PlayOneShot(power.GetAudioClip());
    const SlapDamageModifier& modifier = SlapFightHandler::CurrentDamageModifier();
    if (FeedbackManager::HasInstance()) {
        FeedbackManager::Instance()->GenerateLongHaptic(modifier.hapticDuration, modifier.hapticAmplitude,
                                                        modifier.hapticFrequency);
    }
}

void SlapFighterContainer::OnDestroyed() {
    // Set ahead of the event, so listeners already see the fight as over.
    IsSlapFighterDestroyed = true;
    OnSlapFighterDestroyed.Raise(*this);
}

void SlapFighterContainer::PlayDestroyEffect(SlapFighterContainer& fallen) {
    // Both containers hear of the fall; comparing addresses tells the fallen one from the winner.
    const bool isFallen = &fallen == this;
    if (isFallen) {
        const SlapData& data = SlapManager::SettingsData();
        CharacterAnimator& animator = *brain->characterAnimator;
        if (animator.ragdoll) {
            // Solver and muscle power are set first so that the ragdoll starts its fall with them.
            animator.ragdoll->SetSolver(data.solverIteration);
            animator.ragdoll->SetMusclesPower(data.musclesPower);
            animator.ragdoll->PlayDestroyEffect();
        }
        animator.ragdollEffect.SetActivity(true);
        animator.UseAnimationParticle(AnimationParticleType::Stun);
        if (slapFromPoint)
            PhysicsProjectileShooter::OnThrowFromRequested.Raise(slapFromPoint->Position(), HeadPosition());
    }
    StartRoutine(EndRoutine(!isFallen, isFallen));
    (isFallen ? loseEffects : winEffects).SetActivity(true);
}

engine::Routine SlapFighterContainer::EndRoutine(bool isWinner, bool isFallen) {
    // Only the player's container reports, so a fall gives one result and not two. The report does
    // not wait for the half second before the end clip.
    if (IsPlayer()) OnPlayerMatchEnd.Raise(isWinner);
    co_await engine::Seconds(kEndClipDelay);
    const SlapData& data = SlapManager::SettingsData();
    SetBehavioursAnimation(isFallen ? data.GetLoseClip() : data.GetWinClip());
}

void SlapFighterContainer::DestroyReferences() {
    if (brain) engine::Destroy(brain->GetObject());
    engine::Destroy(GetObject());
}

// Life.

void SlapFighterContainer::OnEnable() {
    AnimationEventController::onSlapped.Add(this, &SlapFighterContainer::OnSlapped);
    OnSlapFighterDestroyed.Add(this, &SlapFighterContainer::PlayDestroyEffect);
}

void SlapFighterContainer::OnDisable() {
    AnimationEventController::onSlapped.Remove(this, &SlapFighterContainer::OnSlapped);
    OnSlapFighterDestroyed.Remove(this, &SlapFighterContainer::PlayDestroyEffect);
}

void SlapFighterContainer::OnDestroy() {
    // This and the upgrade subscriptions are made in LoadData, not in OnEnable, so they outlast a
    // disable and are dropped here. The listeners may already be gone by now, hence the null
    // checks.
    CameraRenderTextureHandler::OnRenderObjectCreated.RemoveAll(this);
    if (_listensToUpgrades) {
        if (damageListener) damageListener->onUpgraded.RemoveAll(this);
        if (healthListener) healthListener->onUpgraded.RemoveAll(this);
    }
}

}  // namespace game
