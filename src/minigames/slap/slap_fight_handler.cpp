/*
 * Runs a slap fight as a loop of turns. OnStart loads the fighters and gives the first one the
 * turn; DealDamage starts a slap and schedules TurnRoutine, which later moves the turn on and, for
 * the opponent, calls DealDamage again. The player's link in that loop is OnDamageCalled, fed by
 * the controls. Power data, modifier and damage of the slap sit in static fields that the fighters
 * read, so they must be filled in before the hit lands. The loop ends once IsSlapFighterDestroyed
 * is up.
 */
#include "minigames/slap/slap_fight_handler.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/world/scene_object.h"
#include "foundation/camera/camera_shaker.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/states/game_state_invoker.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/audio/audio_source_player.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

constexpr float kMusicFade = 1;

}  // namespace

const RemoteSlapData& SlapFightHandler::Data() { return SlapManager::RemoteData(); }

engine::Ref<SlapFighterContainer> SlapFightHandler::CurrentFighter() const {
    if (_index < 0 || _index >= static_cast<int>(slapFighterData.size())) return {};
    return slapFighterData[_index];
}

// A fight.

void SlapFightHandler::OnStart() {
    _animationSpeedMultiplier = 1;
    _index = -1;
    _isSlapping = false;
    // Cleared before the first turn is handed out: while this shared flag is up, SetActivity skips
    // the idle clip and DealDamage refuses to slap.
    SlapFighterContainer::IsSlapFighterDestroyed = false;
    const SlapData& data = SlapManager::SettingsData();
    for (const auto& fighter : slapFighterData) fighter->LoadData(data);
    // Must follow LoadData, which gives the fighters their health and animator controller. From
    // index -1 the turn lands on fighter 0; if he is the player, OnPlayerTurnCalled goes out here,
    // ahead of OnInitialized.
    TriggerNextFightState();
    if (backgroundMusic && SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(backgroundMusic, kMusicFade);
    OnInitialized.Raise();
}

void SlapFightHandler::TriggerNextFightState() {
    IncreaseIndex();
    LoadActivity();
}

void SlapFightHandler::IncreaseIndex() {
    if (slapFighterData.empty()) return;
    // With two fighters the index runs -1, 0, 1, 0 and so on. The empty check above keeps the
    // modulo from dividing by zero.
    _index = (_index + 1) % static_cast<int>(slapFighterData.size());
}

void SlapFightHandler::LoadActivity() {
    for (int i = 0; i < static_cast<int>(slapFighterData.size()); ++i) {
        SlapFighterContainer& fighter = *slapFighterData[i];
        const bool isTurn = i == _index;
        fighter.SetActivity(isTurn);
        if (isTurn && fighter.IsPlayer() && !fighter.IsDestroyed()) OnPlayerTurnCalled.Raise();
    }
}

std::optional<std::string> SlapFightHandler::PlayableModifier(const std::string& modifierId) const {
    const std::string id = KelvoStudio::StringExtensions::ToLower(modifierId);
    const SlapDamageModifier* modifier = Data().damageData.GetDamageModifier(id);
    if (modifier && SlapDamageData::IsPlayable(*modifier)) return id;
    const SlapDamageModifier* weakest = Data().damageData.WeakestModifier();
    if (!weakest) {
        engine::Log::Error("No slap modifier can be played; the slap data has slaps for none of the remote ones");
        return std::nullopt;
    }
    engine::Log::Warning("The slap modifier \"{}\" cannot be played; the weakest, \"{}\", is played instead",
                         modifierId, weakest->id);
    return weakest->id;
}

bool SlapFightHandler::DealDamage(const std::string& modifierId) {
    if (SlapFighterContainer::IsSlapFighterDestroyed) return false;
    const std::optional<std::string> id = PlayableModifier(modifierId);
    if (!id) return false;
    // Power data and modifier are stored before the actions below run: ExecuteTask reads
    // CurrentPowerData(), and the damage formula needs the modifier's value.
    _slapPowerData = SlapManager::SettingsData().GetSlapPowerPair(*id);
    _slapDamageModifier = *Data().damageData.GetDamageModifier(*id);
    _isSlapping = true;
    // The wait counts from the start of the slap: a Delay() of 0.8 with the multiplier at 1 and
    // slapEffectDelay at 1 passes the turn after 1.8 seconds.
    TriggerNextAction(_slapPowerData.Delay() * _animationSpeedMultiplier);
    ExecuteTaskForeach(
        [](SlapFighterContainer& slapper) {
            slapper.ExecuteTask(true, _slapPowerData.damageDealer);
            const float damage = slapper.SlapDamageMultiplier() * static_cast<float>(slapper.Damage());
            // The cast drops the fraction: multiplier 1, damage 7 and modifier value 1.5 give
            // 10.5, so 10 is dealt. When fighter 1 slaps, fighter 0 has had his target action
            // before this runs; that works because a target reads SlapDamage() later, in
            // OnSlapped.
            _slapDamage = static_cast<int>(damage * _slapDamageModifier.value);
        },
        [](SlapFighterContainer& target) { target.ExecuteTask(false, _slapPowerData.damageTaker); });
    return true;
}

void SlapFightHandler::ExecuteTaskForeach(const std::function<void(SlapFighterContainer&)>& slapperAction,
                                          const std::function<void(SlapFighterContainer&)>& targetAction) {
    for (int i = 0; i < static_cast<int>(slapFighterData.size()); ++i) {
        SlapFighterContainer& fighter = *slapFighterData[i];
        i == _index ? slapperAction(fighter) : targetAction(fighter);
    }
}

void SlapFightHandler::OnDamageCalled(const std::string& modifierId) {
    // A second press, or one in the opponent's turn, must not slap again.
    const auto fighter = CurrentFighter();
    if (_isSlapping || !fighter || !fighter->IsPlayer()) return;
    DealDamage(modifierId);
}

void SlapFightHandler::TriggerNextAction(float delay) { StartRoutine(TurnRoutine(delay)); }

engine::Routine SlapFightHandler::TurnRoutine(float delay) {
    co_await engine::Seconds(delay + slapEffectDelay);
    // A fall during the wait ends the loop here. _isSlapping then stays up, so presses are ignored
    // until the next OnStart lowers it.
    if (SlapFighterContainer::IsSlapFighterDestroyed) co_return;
    _isSlapping = false;
    TriggerNextFightState();
    const auto fighter = CurrentFighter();
    if (!fighter || fighter->IsPlayer()) co_return;
    co_await engine::Seconds(taskExecuteDelay);
    // DealDamage checks the fallen flag again, as 1.5 seconds pass by default since the last
    // check, and schedules the TurnRoutine that passes the turn on.
    DealDamage(Data().damageData.GetModifierType());
}

// Events of the fighters.

void SlapFightHandler::OnSlapFighterDestroyed(SlapFighterContainer& /*container*/) {
    if (audioSourcePlayer && _slapPowerData.destroyedClip) audioSourcePlayer->PlayClip(_slapPowerData.destroyedClip);
    if (fighterDestroyedInvoker) fighterDestroyedInvoker->SetActiveState(true);
}

void SlapFightHandler::OnNpcSlapped() {
    // The container raises this event for a hit on the opponent, not on the player, after the
    // damage has been taken.
    if (cameraShaker) cameraShaker->ShakeCamera(_slapDamageModifier.shakeIntensity, _slapDamageModifier.shakeDuration);
}

void SlapFightHandler::OnWorried(engine::Vector3 position) {
    if (!beforeHitParticle) return;
    beforeHitParticle->GetTransform().SetPosition(position + SlapManager::SettingsData().particleOffset);
    beforeHitParticle->Play();
}

void SlapFightHandler::DestroyReferences() {
    for (const auto& fighter : slapFighterData) {
        if (fighter) fighter->DestroyReferences();
    }
    if (fighterDestroyedInvoker) fighterDestroyedInvoker->SetActiveState(false);
    engine::Destroy(GetObject());
}

// Life.

void SlapFightHandler::OnEnable() {
    // These events are static and outlive any one arena, so each pair added here needs its match
    // in OnDisable.
    SlapFightUIHandler::OnDealDamageCalled.Add(this, &SlapFightHandler::OnDamageCalled);
    SlapFighterContainer::OnSlapFighterDestroyed.Add(this, &SlapFightHandler::OnSlapFighterDestroyed);
    SlapFighterContainer::OnNpcSlapped.Add(this, &SlapFightHandler::OnNpcSlapped);
    SlapFighterContainer::OnWorried.Add(this, &SlapFightHandler::OnWorried);
}

void SlapFightHandler::OnDisable() {
    SlapFightUIHandler::OnDealDamageCalled.Remove(this, &SlapFightHandler::OnDamageCalled);
    SlapFighterContainer::OnSlapFighterDestroyed.Remove(this, &SlapFightHandler::OnSlapFighterDestroyed);
    SlapFighterContainer::OnNpcSlapped.Remove(this, &SlapFightHandler::OnNpcSlapped);
    SlapFighterContainer::OnWorried.Remove(this, &SlapFightHandler::OnWorried);
}

}  // namespace game
